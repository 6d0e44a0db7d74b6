#pragma once
// The reader/writer pair every file format goes through: little-endian, field
// by field, never a C++ struct copied with its padding. A read past the end of
// the bytes the reader has yields zeros and clears ok(); nothing is ever read
// outside the buffer.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Byte_Leser {
public:
    Byte_Leser() = default;
    Byte_Leser(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    explicit Byte_Leser(const std::vector<uint8_t>& v) : data_(v.data()), size_(v.size()) {}

    uint8_t u8();
    int8_t i8() { return static_cast<int8_t>(u8()); }
    uint16_t u16();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    uint32_t u32();
    int32_t i32() { return static_cast<int32_t>(u32()); }
    // Copies n bytes to out; on a short read copies what there is, zero-fills
    // the rest and clears ok().
    bool bytes(void* out, size_t n);
    // Skips n bytes (fails like a read when they are not there).
    bool skip(size_t n);
    // A fixed-size text field: n bytes, cut at the first NUL.
    std::string text(size_t n);

    bool ok() const { return ok_; }
    size_t pos() const { return pos_; }
    size_t size() const { return size_; }
    size_t left() const { return size_ - pos_; }
    bool seek(size_t pos);
    const uint8_t* here() const { return data_ + pos_; }

private:
    bool need(size_t n);
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool ok_ = true;
};

class Byte_Schreiber {
public:
    void u8(uint8_t v) { buf_.push_back(v); }
    void i8(int8_t v) { u8(static_cast<uint8_t>(v)); }
    void u16(uint16_t v);
    void i16(int16_t v) { u16(static_cast<uint16_t>(v)); }
    void u32(uint32_t v);
    void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
    void bytes(const void* p, size_t n);
    void zeros(size_t n) { buf_.insert(buf_.end(), n, 0); }
    // A fixed-size text field: the text cut to n bytes, padded with NULs.
    void text(std::string_view s, size_t n);
    // Overwrites already written bytes (sizes and offsets known only later).
    void put_u16_at(size_t pos, uint16_t v);
    void put_u32_at(size_t pos, uint32_t v);

    size_t size() const { return buf_.size(); }
    const std::vector<uint8_t>& data() const { return buf_; }
    std::vector<uint8_t>& data() { return buf_; }

private:
    std::vector<uint8_t> buf_;
};

// Little-endian access to a raw buffer the caller has already bounded.
inline uint16_t Lese_U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline uint32_t Lese_U32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline void Schreibe_U16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void Schreibe_U32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; i++) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
