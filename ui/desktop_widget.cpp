/*
 * Provides the storage for the widget records, zeroed at program start.
 */
#include "ui/desktop_widget.h"

uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];
