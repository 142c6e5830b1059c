// The generated AFP document of the parse and dump benchmarks: pages of
// presentation text, images and graphics (or of text only, or of graphics
// only), with X'5A' and CR LF, written in chunks up to the size asked for.
#pragma once

#include "bench/PlainRead.h"
#include "tests/support/AfpBuilder.h"

#include <algorithm>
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

// A drawing of `count` figures as a chart would draw them: attributes, lines,
// boxes, arcs, curves, areas and labels, in one segment.
inline Bytes Drawing(std::mt19937& random, int count)
{
    const auto coordinate = [&random] { return be16(static_cast<std::uint16_t>(random() % 10000)); };
    const auto order = [](std::uint8_t code, const Bytes& parameters) {
        return Bytes{code, static_cast<std::uint8_t>(parameters.size())} + parameters;
    };
    Bytes body;
    for (int k = 0; k < count; ++k) {
        append(body, Bytes{0x0A, static_cast<std::uint8_t>(random() % 8), 0x18, 0x07, 0x19, 0x01});
        switch (k % 5) {
        case 0: append(body, order(0xC1, coordinate() + coordinate() + coordinate() + coordinate() + coordinate() +
                                             coordinate() + coordinate() + coordinate())); break;
        case 1:
            append(body, Bytes{0x68, 0x40});
            append(body, order(0xC0, Bytes{0, 0} + coordinate() + coordinate() + coordinate() + coordinate()));
            append(body, order(0x60, {}));
            break;
        case 2: append(body, order(0xC7, coordinate() + coordinate() + be16(0x0180))); break;
        case 3: append(body, order(0xE5, coordinate() + coordinate() + coordinate() + coordinate() + coordinate() +
                                             coordinate() + coordinate() + coordinate())); break;
        default: {
            Bytes label = coordinate() + coordinate();
            for (const char c : std::string("Total amount due"))
                label.push_back(static_cast<std::uint8_t>(c | 0x80));
            append(body, order(0xC3, label));
        }
        }
    }
    Bytes segment{0x70, 0x0C, 0x00, 0x00, 0x00, 0x01, 0x00, 0x0E};
    append(segment, be16(static_cast<std::uint16_t>(std::min<std::size_t>(body.size(), 0xFFFF))));
    append(segment, Bytes{0x00, 0x00});
    return segment + body + Bytes{0x71, 0x00};
}

// What the pages of a generated document hold.
enum class PageKind {
    Mixed,     // text, an image and graphics
    Text,      // presentation text only
    Graphics,  // graphics only
};

// One page: environment group, then by kind a text object of several text
// fields, an image object of several picture fields and a graphics object.
inline void AddPage(AfpBuilder& afp, std::mt19937& random, Generated& count, PageKind kind = PageKind::Mixed)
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

    if (kind != PageKind::Graphics) {
        add(sf::BPT, name8("TEXT"));
        for (int k = 0; k < 12; ++k)
            add(sf::PTX, presentationText(TextLines(random, 12)));
        add(sf::EPT, name8("TEXT"));
    }

    if (kind == PageKind::Mixed) {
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
    }

    if (kind == PageKind::Graphics) {
        // A drawing cut into fields of about the size of the text fields;
        // orders run on from one field into the next.
        add(sf::BGR, name8("DRAWING"));
        const Bytes drawing = Drawing(random, 300);
        constexpr std::size_t kFieldSize = 1000;
        for (std::size_t at = 0; at < drawing.size(); at += kFieldSize) {
            const auto end = std::min(drawing.size(), at + kFieldSize);
            add(sf::GAD, Bytes(drawing.begin() + static_cast<std::ptrdiff_t>(at),
                               drawing.begin() + static_cast<std::ptrdiff_t>(end)));
        }
        add(sf::EGR, name8("DRAWING"));
    }
    add(sf::EPG, name8("PAGE"));
    ++count.pages;
}

inline Generated Generate(const std::filesystem::path& path, std::int64_t megabytes, PageKind kind = PageKind::Mixed)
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
            AddPage(chunk, random, count, kind);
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

}  // namespace quillmark::bench
