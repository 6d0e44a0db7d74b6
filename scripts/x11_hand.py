"""The X11 and XTest calls the measuring scripts share (through ctypes: nothing
to install beyond libx11 and libxtst): the display, where the game's window
stands, and a rectangle of the screen read back."""
import ctypes
import ctypes.util
import subprocess
import sys

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                      ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                      ctypes.POINTER(ctypes.c_ulong)]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]


def anzeige_oeffnen():
    """The display of $DISPLAY and its root window; ends the script without one."""
    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        sys.exit("no display")
    return anzeige, x11.XDefaultRootWindow(anzeige)


def fenster_lage():
    """Where the game's window stands on the screen (the root coordinates of
    its own pixel (0, 0)), or None while there is none. Not xdotool's
    geometry: under a window manager that counts the frame's border and title
    in twice, and a press aimed by it lands some 20 pixels off."""
    w = subprocess.run(["xdotool", "search", "--name", "Elfmark"], capture_output=True, text=True).stdout.split()
    if not w:
        return None
    anzeige = x11.XOpenDisplay(None)
    if not anzeige:
        return None
    x, y, kind = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    ok = x11.XTranslateCoordinates(anzeige, int(w[0]), x11.XDefaultRootWindow(anzeige), 0, 0, ctypes.byref(x),
                                   ctypes.byref(y), ctypes.byref(kind))
    x11.XCloseDisplay(anzeige)
    return (x.value, y.value) if ok else None


def schirm_lesen(anzeige, wurzel, x, y, w, h):
    """A rectangle of the screen as it shows (4 bytes a pixel, rows padded as
    the server pads them); b"" when it cannot be read."""
    img = x11.XGetImage(anzeige, wurzel, x, y, w, h, 0xFFFFFFFF, 2)
    if not img:
        return b""
    daten = ctypes.c_void_p.from_address(img + 16).value
    zeile = ctypes.c_int.from_address(img + 44).value
    b = ctypes.string_at(daten, zeile * h)
    x11.XFree(daten)
    x11.XFree(img)
    return b
