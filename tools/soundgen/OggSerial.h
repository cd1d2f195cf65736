#pragma once

#include <cstdint>
#include <vector>

namespace zorvik::soundgen {

// The sound-file library gives each Ogg stream a serial number drawn from the clock, so two
// runs would never write the same bytes. This sets every page of a single-stream Ogg file to
// one chosen serial and recomputes each page's checksum to match.
class OggSerial {
public:
    // Throws std::runtime_error if the bytes are not whole Ogg pages of one stream.
    static void stamp(std::vector<unsigned char>& bytes, std::uint32_t serial);

    // The page checksum: CRC-32 with polynomial 0x04C11DB7, no reflection, zero start.
    static std::uint32_t checksum(const unsigned char* data, std::size_t size);
};

} // namespace zorvik::soundgen
