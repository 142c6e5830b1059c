// The generated AFP document of the parse and dump benchmarks: pages of
// presentation text, images and graphics, with X'5A' and CR LF, written in
// chunks up to the size asked for.
#pragma once

#include "tests/support/AfpBuilder.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace quillmark::bench {

using testing::AfpBuilder;
using testing::append;
using testing::be16;
using testing::be24;
using testing::Bytes;
using testing::Framing;
using testing::LineEnd;
using testing::name8;
using testing::operator+;
using testing::presentationText;
using testing::RecordPrefix;
namespace sf = testing::sf;

inline constexpr std::uint32_t kBAG = sf::BAG, kIDD = 0xD3A6FB, kOBD = 0xD3A66B, kOBP = 0xD3AC6B;

struct Generated {
    std::int64_t fields = 0;
    std::int64_t pages = 0;
    std::int64_t bytes = 0;
};

// Lines of text of a page.
inline std::vector<std::string> TextLines(std::mt19937& random, int count)
{
    static const char* const kWords[] = {"invoice", "account", "balance", "amount", "customer", "date",
                                         "payment", "total",   "number",  "due",    "statement", "page"};
    std::vector<std::string> lines;
    for (int line = 0; line < count; ++line) {
        std::string text;
        while (text.size() < 60)
            text += std::string(kWords[random() % std::size(kWords)]) + " ";
        lines.push_back(text);
    }
    return lines;
}

// Graphics drawing orders: lines at given positions.
inline Bytes DrawingOrders(std::mt19937& random, int lines)
{
    Bytes orders;
    for (int k = 0; k < lines; ++k) {
        orders.push_back(0xC1);  // line at given position
        orders.push_back(8);
        for (int n = 0; n < 4; ++n)
            append(orders, be16(static_cast<std::uint16_t>(random() % 10000)));
    }
    return orders;
}

// One page: environment group, a text object of several text fields, an image
// object of several picture fields and a graphics object.
inline void AddPage(AfpBuilder& afp, std::mt19937& random, Generated& count)
{
    const auto add = [&](std::uint32_t id, const Bytes& data) {
        afp.add(id, data);
        ++count.fields;
    };
    add(sf::BPG, name8("PAGE"));
    add(kBAG, name8("PAGE"));
    add(sf::PGD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00, 0x00});
    add(sf::PTD, Bytes{0x00, 0x00} + be16(14400) + be16(14400) + be24(12240) + be24(15840) + Bytes{0x00, 0x00});
    add(sf::EAG, name8("PAGE"));

    add(sf::BPT, name8("TEXT"));
    for (int k = 0; k < 12; ++k)
        add(sf::PTX, presentationText(TextLines(random, 12)));
    add(sf::EPT, name8("TEXT"));

    add(sf::BIM, name8("IMAGE"));
    add(sf::BOG, name8("IMAGE"));
    add(kOBD, Bytes{});
    add(kOBP, Bytes{});
    add(kIDD, Bytes{0x00, 0x00} + be16(2400) + be16(2400) + be16(800) + be16(600));
    add(sf::EOG, name8("IMAGE"));
    // Begin image content, size, encoding, then image data segments.
    add(sf::IPD, Bytes{0x70, 0x00, 0x91, 0x01, 0xFF, 0x94, 0x09, 0x00} + be16(2400) + be16(2400) + be16(800) +
                     be16(600));
    for (int k = 0; k < 4; ++k) {
        Bytes data{0xFE, 0x92};
        append(data, be16(7000));
        for (int n = 0; n < 7000; ++n)
            data.push_back(static_cast<std::uint8_t>(random()));
        add(sf::IPD, data);
    }
    add(sf::IPD, Bytes{0x93, 0x00, 0x71, 0x00});
    add(sf::EIM, name8("IMAGE"));

    add(sf::BGR, name8("DRAWING"));
    for (int k = 0; k < 3; ++k)
        add(sf::GAD, DrawingOrders(random, 150));
    add(sf::EGR, name8("DRAWING"));
    add(sf::EPG, name8("PAGE"));
    ++count.pages;
}

inline Generated Generate(const std::filesystem::path& path, std::int64_t megabytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::mt19937 random(7);
    Generated count;
    const std::int64_t target = megabytes * 1000 * 1000;
    const Framing framing{RecordPrefix::None, true, LineEnd::CRLF};
    {
        AfpBuilder head(framing);
        head.add(sf::BDT, name8("BENCH"));
        ++count.fields;
        out.write(reinterpret_cast<const char*>(head.bytes().data()), static_cast<std::streamsize>(head.bytes().size()));
        count.bytes += static_cast<std::int64_t>(head.bytes().size());
    }
    while (count.bytes < target) {
        AfpBuilder chunk(framing);
        while (chunk.bytes().size() < 1'000'000)
            AddPage(chunk, random, count);
        out.write(reinterpret_cast<const char*>(chunk.bytes().data()), static_cast<std::streamsize>(chunk.bytes().size()));
        count.bytes += static_cast<std::int64_t>(chunk.bytes().size());
    }
    AfpBuilder tail(framing);
    tail.add(sf::EDT, name8("BENCH"));
    ++count.fields;
    out.write(reinterpret_cast<const char*>(tail.bytes().data()), static_cast<std::streamsize>(tail.bytes().size()));
    count.bytes += static_cast<std::int64_t>(tail.bytes().size());
    return count;
}

inline void WarmCache(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> buffer(1 << 20);
    while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount() > 0) {
    }
}

}  // namespace quillmark::bench
