/*
 * Decodes and encodes little-endian fields over a byte buffer. Reads check the bytes left through
 * one shared test and then advance the position; once a read fails, later ones fail too, so a
 * caller can parse a whole header and check ok() once. Writes append, and the put calls patch what
 * is already there.
 */
#include "system/bytes.h"

#include <cstring>

bool Byte_Leser::need(size_t n)
{
    // Relies on pos_ never exceeding size_, so the subtraction cannot wrap, as pos_ + n could for
    // a huge n.
    if (ok_ && n <= size_ - pos_) return true;
    ok_ = false;
    return false;
}

uint8_t Byte_Leser::u8()
{
    if (!need(1)) return 0;
    return data_[pos_++];
}

uint16_t Byte_Leser::u16()
{
    if (!need(2)) return 0;
    uint16_t v = Lese_U16(data_ + pos_);
    pos_ += 2;
    return v;
}

uint32_t Byte_Leser::u32()
{
    if (!need(4)) return 0;
    uint32_t v = Lese_U32(data_ + pos_);
    pos_ += 4;
    return v;
}

bool Byte_Leser::bytes(void* out, size_t n)
{
    if (n == 0) return ok_;
    if (need(n)) {
        std::memcpy(out, data_ + pos_, n);
        pos_ += n;
        return true;
    }
    // a failed reader reads nothing more
    std::memset(out, 0, n);
    return false;
}

bool Byte_Leser::skip(size_t n)
{
    if (!need(n)) return false;
    pos_ += n;
    return true;
}

std::string Byte_Leser::text(size_t n)
{
    if (!need(n)) return {};
    const char* p = reinterpret_cast<const char*>(data_ + pos_);
    size_t len = 0;
    while (len < n && p[len]) len++;
    // Moves past the whole field, not just the text: "AB" in an 8-byte field returns 2 characters
    // and advances 8.
    pos_ += n;
    return std::string(p, len);
}

bool Byte_Leser::seek(size_t pos)
{
    // The end itself is a valid position; a successful seek does not clear an earlier failure.
    if (pos > size_) {
        ok_ = false;
        return false;
    }
    pos_ = pos;
    return true;
}

void Byte_Schreiber::u16(uint16_t v)
{
    buf_.push_back(static_cast<uint8_t>(v));
    buf_.push_back(static_cast<uint8_t>(v >> 8));
}

void Byte_Schreiber::u32(uint32_t v)
{
    for (int i = 0; i < 4; i++) buf_.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void Byte_Schreiber::bytes(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    buf_.insert(buf_.end(), b, b + n);
}

void Byte_Schreiber::text(std::string_view s, size_t n)
{
    // Text of n or more characters fills the field with no closing NUL.
    size_t len = s.size() < n ? s.size() : n;
    buf_.insert(buf_.end(), s.begin(), s.begin() + static_cast<long>(len));
    zeros(n - len);
}

void Byte_Schreiber::put_u16_at(size_t pos, uint16_t v)
{
    if (pos + 2 <= buf_.size()) Schreibe_U16(buf_.data() + pos, v);
}

void Byte_Schreiber::put_u32_at(size_t pos, uint32_t v)
{
    // With 10 bytes written, 6 is the last position that is patched; 7 changes nothing.
    if (pos + 4 <= buf_.size()) Schreibe_U32(buf_.data() + pos, v);
}
