/*
 * Walks an encoded Ogg stream page by page in memory, giving each page the chosen serial and then
 * a checksum that matches its new bytes. Every page's length comes from its own header and segment
 * table, and that length leads to the next page. Pages are changed as the walk goes, so when a
 * later page makes it throw, the earlier ones already carry the new serial and the bytes should be
 * dropped.
 */
#include "OggSerial.h"

#include <array>
#include <cstring>
#include <stdexcept>

namespace zorvik::soundgen {

namespace {

constexpr std::size_t HeaderSize = 27;
constexpr std::size_t SerialAt = 14;
constexpr std::size_t ChecksumAt = 22;
constexpr std::size_t SegmentCountAt = 26;

// Entry i is what the byte i leaves after eight shifts through the polynomial. For i = 1 the bit
// reaches the top after seven shifts and the eighth turns it into 0x04C11DB7.
std::array<std::uint32_t, 256> checksumTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t r = i << 24;
        for (int bit = 0; bit < 8; ++bit)
            r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
        table[i] = r;
    }
    return table;
}

std::uint32_t readLe32(const unsigned char* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

void writeLe32(unsigned char* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

} // namespace

std::uint32_t OggSerial::checksum(const unsigned char* data, std::size_t size)
{
    static const auto table = checksumTable();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xFF];
    return crc;
}

void OggSerial::stamp(std::vector<unsigned char>& bytes, std::uint32_t serial)
{
    if (bytes.empty())
        throw std::runtime_error("not an Ogg stream: no pages");
    std::size_t at = 0;
    std::uint32_t original = 0;
    while (at < bytes.size()) {
        unsigned char* page = bytes.data() + at;
        const std::size_t left = bytes.size() - at;
        // Byte 4 is the version of the page layout, and only version 0 is read here.
        if (left < HeaderSize || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0)
            throw std::runtime_error("not an Ogg page at byte " + std::to_string(at));
        const std::size_t segments = page[SegmentCountAt];
        if (left < HeaderSize + segments)
            throw std::runtime_error("Ogg page cut short at byte " + std::to_string(at));
        std::size_t size = HeaderSize + segments;
        // Each table byte is the length of one segment, so a table of 255 and 10 makes a page of
        // 27 + 2 + 265 = 294 bytes.
        for (std::size_t s = 0; s < segments; ++s)
            size += page[HeaderSize + s];
        if (left < size)
            throw std::runtime_error("Ogg page cut short at byte " + std::to_string(at));
        // A second stream's pages would then share the first one's serial: refuse.
        const std::uint32_t pageSerial = readLe32(page + SerialAt);
        if (at == 0)
            original = pageSerial;
        else if (pageSerial != original)
            throw std::runtime_error("more than one Ogg stream in the file");

        writeLe32(page + SerialAt, serial);
        // The checksum covers the whole page including its own field, which must read as zero
        // while it is worked out.
        writeLe32(page + ChecksumAt, 0);
        writeLe32(page + ChecksumAt, checksum(page, size));
        at += size;
    }
}

} // namespace zorvik::soundgen
