/*
 * Tests how the decoder finds fields in a file: opening recognises the framing (length prefix,
 * X'5A' byte, line end) and reports it as elements, and the walk then steps from field to field
 * through a window of limited size. Most tests build a file, write it to a TempDir and compare
 * what WalkFile or GetNextRecord gives with positions worked out from the bytes, which count from
 * 1. Others look up one field by position with SetNextRecord. The bad input tests check that
 * missing, cut, unreadable or random files end in a status or a DecoderError.
 */
#include "decoder/clsAFPFunctions.h"
#include "tests/decoder/DecoderTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace quillmark::testing {
namespace {

// Three fields of different lengths: a Begin Document (16 bytes), a NOP whose
// length byte pair is X'01 2C' and an End Document.
struct ThreeFields {
    Bytes bytes;
    std::vector<std::int64_t> starts;  // file positions of the three fields
    std::vector<std::int32_t> lengths;
};

ThreeFields BuildThreeFields(Framing framing, const std::vector<LineEnd>& lineEnds)
{
    AfpBuilder builder(framing);
    // Bytes that the framing puts before a field: 5 for a descriptor word with X'5A', 0 for plain
    // fields. The line end comes after the field, so it is not counted here.
    const int before = (framing.prefix == RecordPrefix::Descriptor4 ? 4 : framing.prefix == RecordPrefix::Length2 ? 2 : 0) +
                       (framing.with5A ? 1 : 0);
    ThreeFields out;
    const std::vector<std::pair<std::uint32_t, Bytes>> fields = {
        {sf::BDT, name8("DOC1")}, {sf::NOP, Bytes(292, 0x40)}, {sf::EDT, name8("DOC1")}};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Taken before the field is added, while the builder's size is still the end of the
        // previous one. The + 1 makes the position count from 1: with descriptor words the first
        // field is at 0 + 5 + 1 = 6.
        out.starts.push_back(static_cast<std::int64_t>(builder.bytes().size()) + before + 1);
        out.lengths.push_back(static_cast<std::int32_t>(8 + fields[i].second.size()));
        // Line ends are used in turn and start over when there are fewer of them than fields; the
        // list must not be empty, as its size is the divisor.
        builder.addWithLineEnd(fields[i].first, fields[i].second, lineEnds[i % lineEnds.size()]);
    }
    out.bytes = builder.bytes();
    return out;
}

TEST(Scanner, SameFieldsInEveryFraming)
{
    struct FramingCase {
        const char* name;
        Framing framing;
        std::int16_t rdw;
        std::int16_t with5A;
    };
    const FramingCase framings[] = {
        {"descriptor words", {RecordPrefix::Descriptor4, true, LineEnd::None}, 4, 1},
        {"length prefixes", {RecordPrefix::Length2, true, LineEnd::None}, 2, 1},
        {"X'5A'", {RecordPrefix::None, true, LineEnd::None}, 0, 1},
        {"plain", {RecordPrefix::None, false, LineEnd::None}, 0, 0},
    };
    struct LineEndCase {
        const char* name;
        std::vector<LineEnd> ends;
        std::string linefeed;
    };
    // In the mixed case the line end reported for the file is the first one, CR LF, and the fields
    // followed by nothing or by LF must still be framed.
    const LineEndCase lineEnds[] = {
        {"none", {LineEnd::None}, ""},
        {"LF", {LineEnd::LF}, "\n"},
        {"CR LF", {LineEnd::CRLF}, "\r\n"},
        {"mixed", {LineEnd::CRLF, LineEnd::None, LineEnd::LF}, "\r\n"},
    };
    TempDir dir;
    for (const auto& f : framings) {
        for (const auto& l : lineEnds) {
            SCOPED_TRACE(std::string(f.name) + ", line end " + l.name);
            const ThreeFields content = BuildThreeFields(f.framing, l.ends);
            const auto path = WriteFile(dir, "three.afp", content.bytes);

            clsAFPFunctions decoder;
            std::int16_t status = Open(decoder, path);
            ASSERT_EQ(status, StatusOpened);
            const ElementList& framing = decoder.Elements();
            ASSERT_EQ(framing.size(), 4U);
            EXPECT_EQ(framing.Name(0), "FileSize");
            EXPECT_EQ(framing.Value(0).AsInteger(), static_cast<std::int64_t>(content.bytes.size()));
            EXPECT_EQ(framing.Name(1), "RDW");
            EXPECT_EQ(framing.Value(1), ElementValue(f.rdw));
            EXPECT_EQ(framing.Name(2), "5AByte");
            EXPECT_EQ(framing.Value(2), ElementValue(f.with5A));
            EXPECT_EQ(framing.Name(3), "Linefeed");
            EXPECT_EQ(framing.Value(3), ElementValue(l.linefeed));

            // The frame's "SFStart" and "SFLength" and the decoded status of each field.
            std::vector<Framed> decoded;
            // The callback decodes the field that was just framed and records what the decoder
            // reports, so frames and decoded elements can be held against one expected list. Its
            // fourth value is fixed at true; completeness is checked through walk.fields.
            const Walk walk = WalkFile(decoder, path, 10, [&decoded](clsAFPFunctions& d) {
                std::int16_t status = 0;
                d.AnalyzeRecord(status);
                decoded.push_back({d.Elements().GetInteger("SFStart"), d.Elements().GetLong("SFLength"), status, true});
            });
            std::vector<Framed> expected;
            for (std::size_t i = 0; i < 3; ++i)
                expected.push_back({content.starts[i], content.lengths[i], StatusRecord, true});
            // The frames are compared first, while every expected status is StatusRecord. Decoding
            // then turns the first and last status into begin and end, while the NOP keeps
            // StatusRecord.
            EXPECT_EQ(walk.fields, expected);
            EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
            expected[0].status = StatusBeginSF;
            expected[2].status = StatusEndSF;
            EXPECT_EQ(decoded, expected);
        }
    }
}

TEST(Scanner, FieldStraddlingSmallWindowIsFramedAfterRefill)
{
    AfpBuilder builder(Framing{RecordPrefix::Descriptor4, true, LineEnd::CRLF});
    builder.add(sf::BDT, name8("DOC"));
    // These fields are 28 to 105 bytes long in steps of 7, so they fall at shifting places
    // relative to the window's borders.
    for (int i = 0; i < 12; ++i)
        builder.add(sf::NOP, Bytes(static_cast<std::size_t>(20 + 7 * i), 0x40));
    builder.add(sf::NOP, Bytes(500, 0x40));  // longer than the window
    builder.add(sf::EDT, name8("DOC"));
    TempDir dir;
    const auto path = WriteFile(dir, "straddle.afp", builder.bytes());

    const Walk reference = WalkFile(path);
    ASSERT_EQ(reference.fields.size(), 15U);
    // The walk with the default window is the reference. Even 333 is less than the 508 bytes of
    // the longest field, so none of these windows can hold that field whole.
    for (const std::int32_t window : {16, 64, 100, 333}) {
        SCOPED_TRACE(window);
        EXPECT_EQ(WalkFile(path, window).fields, reference.fields);
    }
}

TEST(Scanner, FieldEndingOnWindowsLastByteNeedsNoRefill)
{
    // Two plain fields of 32 bytes in a window of 64 bytes: the second ends on
    // the window's last byte.
    AfpBuilder builder(Framing{RecordPrefix::None, false, LineEnd::None});
    builder.add(sf::NOP, Bytes(24, 0x40)).add(sf::NOP, Bytes(24, 0x40));
    TempDir dir;
    const auto path = WriteFile(dir, "edge.afp", builder.bytes());
    ReadHookDecoder decoder(64);
    const Walk walk = WalkFile(decoder, path);
    ASSERT_EQ(walk.fields.size(), 2U);
    EXPECT_EQ(walk.fields[1].start, 33);
    EXPECT_EQ(decoder.reads, 1);  // the one window read of the opening
}

TEST(Scanner, UnknownIdentifierIsSkipped)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BDT, name8("DOC")).add(0xD3A8FF, Bytes(10, 0x00)).add(sf::EDT, name8("DOC"));
    TempDir dir;
    const Walk walk = WalkFile(WriteFile(dir, "unknown.afp", builder.bytes()));
    ASSERT_EQ(walk.fields.size(), 2U);
    EXPECT_EQ(walk.fields[0].start, 2);
    // The unknown field covers positions 19 to 36 and gives no entry, so the End Document behind
    // the X'5A' at 37 starts at 38.
    EXPECT_EQ(walk.fields[1].start, 2 + 16 + 1 + 18 + 1);
}

TEST(Scanner, RecordWhoseLengthByteLooksLikeALineEnd)
{
    // The second record is 2,600 bytes long: its first length byte is X'0A'.
    struct Case {
        const char* name;
        Framing framing;
        std::vector<LineEnd> ends;
    };
    // A decoder that took X'0A' or X'0D' for a line end here would lose the start of a length. In
    // the first case X'0A' directly follows the first field. In the second the file does use LF,
    // but the field of X'0D00' bytes follows with no line end before it. In the third the later
    // line ends are shorter than the first one, or absent.
    const Case cases[] = {
        {"plain", {RecordPrefix::None, false, LineEnd::None}, {LineEnd::None}},
        {"X'0D' length after LF", {RecordPrefix::None, false, LineEnd::None}, {LineEnd::LF, LineEnd::None}},
        {"shorter line end later", {RecordPrefix::None, true, LineEnd::None}, {LineEnd::CRLF, LineEnd::LF, LineEnd::None, LineEnd::CRLF}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AfpBuilder builder(c.framing);
        builder.addWithLineEnd(sf::BDT, name8("DOC"), c.ends[0]);
        builder.addWithLineEnd(sf::NOP, Bytes(2600 - 8, 0x40), c.ends[1 % c.ends.size()]);
        builder.addWithLineEnd(sf::NOP, Bytes(0x0D00 - 8, 0x40), c.ends[2 % c.ends.size()]);
        builder.addWithLineEnd(sf::EDT, name8("DOC"), c.ends[3 % c.ends.size()]);
        const Walk walk = WalkFile(WriteFile(dir, "long.afp", builder.bytes()));
        ASSERT_EQ(walk.fields.size(), 4U);
        EXPECT_EQ(walk.fields[1].length, 2600);
        EXPECT_EQ(walk.fields[2].length, 0x0D00);
    }
}

TEST(Scanner, FramingRecognisedFromFirstBytes)
{
    struct Case {
        const char* name;
        Bytes bytes;
        std::int16_t rdw;
        std::int16_t with5A;
        std::string linefeed;
    };
    const Bytes bdt = FieldBytes(sf::BDT, name8("D"));
    Bytes longFirst;  // descriptor words with a first record of 256 bytes or more
    {
        AfpBuilder builder(Framing{RecordPrefix::Descriptor4, true, LineEnd::None});
        builder.add(sf::NOP, Bytes(300, 0x40)).add(sf::BDT, name8("D"));
        longFirst = builder.bytes();
    }
    // In the first two cases X'5A' is at offset 4 behind a descriptor word and at offset 2 behind
    // a length prefix, both starting with a zero byte. A first record of 256 bytes or more makes
    // that first byte nonzero, and the framing is then reported as 0 and 0. CR LF counts as a line
    // end of two characters, while for LF CR only the LF is reported.
    const Case cases[] = {
        {"descriptor word", Bytes{0x00, 0x0A, 0x00, 0x00, 0x5A, 0x00}, 4, 1, ""},
        {"length prefix", Bytes{0x00, 0x0B, 0x5A, 0x00}, 2, 1, ""},
        {"X'5A'", Bytes{0x5A} + bdt, 0, 1, ""},
        {"plain", bdt, 0, 0, ""},
        {"long first descriptor word", longFirst, 0, 0, ""},
        {"CR LF", bdt + Bytes{0x0D, 0x0A} + bdt, 0, 0, "\r\n"},
        {"LF CR", bdt + Bytes{0x0A, 0x0D} + bdt, 0, 0, "\n"},
        {"CR LF at the end", bdt + Bytes{0x0D, 0x0A}, 0, 0, "\r\n"},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = WriteFile(dir, "f.afp", c.bytes);
        clsAFPFunctions decoder;
        std::int16_t status = Open(decoder, path);
        ASSERT_EQ(status, StatusOpened);
        // The defaults -1 and "?" match no expected value, so a missing element fails the
        // comparison instead of passing as 0 or empty text.
        EXPECT_EQ(decoder.Elements().GetInteger("RDW", -1), c.rdw);
        EXPECT_EQ(decoder.Elements().GetInteger("5AByte", -1), c.with5A);
        EXPECT_EQ(decoder.Elements().GetString("Linefeed", "?"), c.linefeed);
    }
    // Every field is still found in the long-first-record file and the LF CR file.
    EXPECT_EQ(WalkFile(WriteFile(dir, "long.afp", longFirst)).fields.size(), 2U);
    EXPECT_EQ(WalkFile(WriteFile(dir, "lfcr.afp", bdt + Bytes{0x0A, 0x0D} + bdt)).fields.size(), 2U);
}

TEST(Scanner, ProcessedBytesCountTheNextRecordsFraming)
{
    AfpBuilder builder(Framing{RecordPrefix::Descriptor4, true, LineEnd::None});
    builder.add(sf::BDT, name8("DOC")).add(sf::EDT, name8("DOC"));
    TempDir dir;
    const auto path = WriteFile(dir, "rdw.afp", builder.bytes());
    clsAFPFunctions decoder;
    std::int16_t status = Open(decoder, path);
    std::int64_t processed = 0;
    // The scan moves on past the framing of the following record, so after the first call the
    // count already covers everything before the second field.
    decoder.GetNextRecord(status, processed, false);
    ASSERT_EQ(status, StatusRecord);
    // Second record: prefix at 22, X'5A' at 26, field at 27.
    EXPECT_EQ(processed, 27 - 1);
    decoder.GetNextRecord(status, processed, false);
    EXPECT_EQ(decoder.RecordFilePosition(), 27);
}

TEST(Scanner, FullSFIsTheFirstElementAndSetNextRecordFramesTheSameField)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::CRLF});
    builder.add(sf::BDT, name8("DOC")).add(sf::NOP, Bytes(40, 0x40)).add(sf::EDT, name8("DOC"));
    TempDir dir;
    const auto path = WriteFile(dir, "full.afp", builder.bytes());
    clsAFPFunctions decoder;
    std::int16_t status = Open(decoder, path);
    std::int64_t processed = 0;
    // With true the raw bytes of the field come as the element FullSF. They begin with the length
    // X'0010' and hold neither the X'5A' before the field nor the CR LF behind it.
    decoder.GetNextRecord(status, processed, true);
    ASSERT_EQ(decoder.Elements().size(), 1U);
    EXPECT_EQ(decoder.Elements().Name(0), "FullSF");
    const ByteArray& full = decoder.Elements().Value(0).AsByteArray();
    ASSERT_EQ(full.size(), 16U);
    EXPECT_EQ(full[0], 0x00);
    EXPECT_EQ(full[1], 0x10);

    decoder.GetNextRecord(status, processed, false);
    const std::int64_t nopStart = decoder.RecordFilePosition();
    decoder.CloseAFPFile();
    EXPECT_EQ(decoder.Status(), StatusClosed);

    // On demand, on a decoder of its own.
    clsAFPFunctions onDemand;
    // The lookup goes in this order: initialise, open for random access, then SetNextRecord with a
    // position that counts from 1. Position 0 and the one past the file's length throw, and so
    // does a lookup after closing.
    onDemand.InitializeProcessing(path.string(), 500, 1252, 1);
    onDemand.OpenAFPFileRandom();
    onDemand.SetNextRecord(nopStart);
    EXPECT_EQ(onDemand.Status(), StatusRecord);
    EXPECT_EQ(onDemand.RecordFilePosition(), nopStart);
    EXPECT_EQ(onDemand.RecordLength(), 48);
    EXPECT_TRUE(onDemand.Elements().empty());
    EXPECT_THROW(onDemand.SetNextRecord(0), DecoderError);
    EXPECT_THROW(onDemand.SetNextRecord(onDemand.FileLength() + 1), DecoderError);
    onDemand.CloseAFPFile();
    EXPECT_THROW(onDemand.SetNextRecord(nopStart), DecoderError);
}

// A field is looked up whole when the bytes behind it cannot be read: they
// are no part of it. A field that is cut itself fails.
TEST(Scanner, SetNextRecordNeedsOnlyTheFieldItself)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BDT, name8("DOC")).add(sf::NOP, Bytes(9000, 0x40)).add(sf::NOP, Bytes(40, 0x40));
    builder.add(sf::NOP, Bytes(5000, 0x40));
    TempDir dir;
    const auto path = WriteFile(dir, "lookup.afp", builder.bytes());
    // Each field follows its X'5A'.
    const std::int64_t longStart = 2 + 16 + 1;
    const std::int64_t shortStart = longStart + 9008 + 1;
    struct Case {
        std::int64_t start;
        std::int32_t length;
        std::int64_t failFrom;  // 0: every read succeeds
        bool ok;
    };
    // start + length is the first position behind the field, so a failure from there on must not
    // matter. start + 20 and start + 5000 lie inside fields of 48 and 9008 bytes, and there the
    // lookup has to throw.
    for (const Case c : {Case{shortStart, 48, 0, true}, Case{shortStart, 48, shortStart + 48, true},
                         Case{longStart, 9008, longStart + 9008, true}, Case{shortStart, 48, shortStart + 20, false},
                         Case{longStart, 9008, longStart + 5000, false}}) {
        FailingReadsDecoder onDemand(c.failFrom, clsAFPFunctions::kDefaultWindowSize, decoder_error::kPastEndOfFile);
        onDemand.InitializeProcessing(path.string(), 500, 1252, 1);
        onDemand.OpenAFPFileRandom();
        if (!c.ok) {
            EXPECT_THROW(onDemand.SetNextRecord(c.start), DecoderError) << c.start << " " << c.failFrom;
            continue;
        }
        onDemand.SetNextRecord(c.start);
        EXPECT_EQ(onDemand.RecordFilePosition(), c.start);
        EXPECT_EQ(onDemand.RecordLength(), c.length);
        const std::span<const std::uint8_t> bytes = onDemand.RecordBytes();
        ASSERT_EQ(bytes.size(), static_cast<std::size_t>(c.length)) << c.start << " " << c.failFrom;
        // The bytes begin with the length, high byte first: 9008 is X'2330'.
        EXPECT_EQ((bytes[0] << 8) | bytes[1], c.length);
    }
}

// ---- Bad input -------------------------------------------------------------

TEST(ScannerBadInput, MissingFileDirectoryAndUnreadableFile)
{
    TempDir dir;
    struct Case {
        const char* name;
        std::string path;
        std::int32_t error;
    };
    std::vector<Case> cases = {
        {"missing", (dir / "missing.afp").string(), 53},
        {"directory", dir.path().string(), 53},
        // Opened without waiting for a writer.
        {"fifo", (dir / "fifo.afp").string(), 53},
        {"empty name", "", 53},
    };
    // Without the FIFO on disk this case would be just another missing file and would pass with
    // the same error 53. Opening a FIFO for reading normally blocks until a writer appears.
    ASSERT_EQ(::mkfifo((dir / "fifo.afp").c_str(), 0600), 0);
    const auto locked = WriteFile(dir, "locked.afp", AfpBuilder().add(sf::BDT, name8("D")).bytes());
    // Locked only after it is written, since the permissions removed here include the one to
    // write.
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    if (::geteuid() != 0)  // root reads any file
        cases.push_back({"unreadable", locked.string(), 70});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsAFPFunctions decoder;
        std::int16_t status = Open(decoder, c.path);
        EXPECT_EQ(status, StatusError);
        EXPECT_EQ(decoder.Status(), StatusError);
        EXPECT_EQ(decoder.Elements().GetLong("ErrorNumber"), c.error);
        EXPECT_FALSE(decoder.Elements().GetString("ErrorDescription").empty());
        if (c.error == 53) {
            EXPECT_EQ(decoder.Elements().size(), 2U);
        }
        std::int64_t processed = 0;
        // After a failed opening the walk ends at once and gives no further error.
        decoder.GetNextRecord(status, processed, false);
        EXPECT_EQ(status, StatusEndOfFile);
    }
    clsAFPFunctions decoder;
    decoder.InitializeProcessing((dir / "missing.afp").string(), 500, 1252, 1);
    EXPECT_THROW(decoder.OpenAFPFileRandom(), DecoderError);
}

TEST(ScannerBadInput, ShortAndForeignFilesEndTheWalk)
{
    const Bytes bdt = FieldBytes(sf::BDT, name8("D"));
    const std::string text = "This is a plain text file, not an AFP file.\nSecond line.\n";
    // Opening succeeds for all of these contents, and the walk then runs to the end of the file.
    // The last case declares 16 bytes and has 8, so a field framed from it must be marked
    // incomplete.
    const struct Case {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x5A}},
        {"five bytes", {0x00, 0x10, 0xD3, 0xA8, 0xA8}},
        {"text", Bytes(text.begin(), text.end())},
        {"zeros", Bytes(5000, 0x00)},
        {"introducer only", Bytes(bdt.begin(), bdt.begin() + 8)},
    };
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Walk walk = WalkFile(WriteFile(dir, "bad.afp", c.bytes), 16);
        EXPECT_EQ(walk.openStatus, StatusOpened);
        EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
        EXPECT_LE(walk.fields.size(), 1U);
        for (const auto& f : walk.fields)
            EXPECT_FALSE(f.complete);
    }
}

TEST(ScannerBadInput, TruncatedLastFieldIsFramedWithTheBytesPresent)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    builder.add(sf::BDT, name8("DOC")).add(sf::NOP, Bytes(100, 0x40));
    Bytes bytes = builder.bytes();
    bytes.resize(bytes.size() - 60);  // the NOP declares 108 bytes, 48 remain
    TempDir dir;
    const auto path = WriteFile(dir, "cut.afp", bytes);
    // 16 is smaller than the 48 bytes that remain of the NOP, and 1000 is larger than the whole
    // file of 66 bytes, so the cut is met both across refills and within one window.
    for (const std::int32_t window : {16, 1000}) {
        ReadHookDecoder decoder(window);
        std::int16_t status = Open(decoder, path);
        std::int64_t processed = 0;
        decoder.GetNextRecord(status, processed, false);
        decoder.GetNextRecord(status, processed, true);
        ASSERT_EQ(status, StatusRecord);
        // The length stays the declared one; RecordComplete and the size of FullSF tell that bytes
        // are missing.
        EXPECT_EQ(decoder.RecordLength(), 108);
        EXPECT_FALSE(decoder.RecordComplete());
        EXPECT_EQ(decoder.Elements().Value(0).AsByteArray().size(), 48U);
        decoder.GetNextRecord(status, processed, false);
        EXPECT_EQ(status, StatusEndOfFile);
        EXPECT_EQ(processed, decoder.FileLength());
    }
}

TEST(ScannerBadInput, ReadErrorGivesStatusError)
{
    AfpBuilder builder(Framing{RecordPrefix::None, true, LineEnd::None});
    for (int i = 0; i < 10; ++i)
        builder.add(sf::NOP, Bytes(40, 0x40));
    TempDir dir;
    const auto path = WriteFile(dir, "ten.afp", builder.bytes());

    // The first window read fails.
    {
        ReadHookDecoder decoder(64);
        // FileSize is set before the window is read, so it is still the first element when that
        // read fails.
        decoder.failAtRead = 1;
        std::int16_t status = Open(decoder, path);
        EXPECT_EQ(status, StatusError);
        EXPECT_EQ(decoder.Elements().GetLong("ErrorNumber"), 57);
        EXPECT_EQ(decoder.Elements().Name(0), "FileSize");
    }
    // A refill inside the first scan fails (the first field crosses the window).
    {
        ReadHookDecoder decoder(32);
        // The first field with its X'5A' takes 49 bytes, more than the window's 32, so the second
        // read comes before the field's end is reached. By then 5AByte is set, but the line end
        // behind the field is not yet known.
        decoder.failAtRead = 2;
        std::int16_t status = Open(decoder, path);
        EXPECT_EQ(status, StatusError);
        EXPECT_EQ(decoder.Status(), StatusError);
        EXPECT_TRUE(decoder.Elements().Contains("5AByte"));
        EXPECT_FALSE(decoder.Elements().Contains("Linefeed"));
        EXPECT_EQ(decoder.Elements().GetLong("ErrorNumber"), 57);
    }
    // A refill during the walk fails; the walk reports it and can go on.
    {
        ReadHookDecoder decoder(100);
        std::int16_t status = Open(decoder, path);
        std::int64_t processed = 0;
        ASSERT_EQ(status, StatusOpened);
        // Set after opening, so fields already in the window still come out before a refill is
        // needed: 100 bytes hold two whole records of 49 bytes.
        decoder.failAll = true;
        int fields = 0;
        for (int i = 0; i < 20; ++i) {
            decoder.GetNextRecord(status, processed, false);
            if (status != StatusRecord)
                break;
            ++fields;
        }
        EXPECT_EQ(status, StatusError);
        EXPECT_EQ(decoder.Elements().GetString("ErrorDescription"), "Device I/O error");
        EXPECT_GE(fields, 1);
        // The error is not final: once reads work again, the next call frames a field.
        decoder.failAll = false;
        decoder.GetNextRecord(status, processed, false);
        EXPECT_EQ(status, StatusRecord);
    }
}

TEST(ScannerBadInput, RandomAndMutatedBytesNeverHang)
{
    // The fixed seed gives the same inputs on each run, so a failing round can be repeated.
    std::mt19937 random(20240611);
    const Bytes seedFields = [] {
        AfpBuilder builder(Framing{RecordPrefix::Descriptor4, true, LineEnd::CRLF});
        builder.add(sf::BDT, name8("DOC")).add(sf::NOP, Bytes(70, 0x40)).add(sf::BPG, name8("P")).add(sf::EPG, name8("P"));
        return builder.bytes();
    }();
    TempDir dir;
    for (int round = 0; round < 300; ++round) {
        Bytes bytes;
        if (round % 2 == 0) {
            // Random bytes sprinkled with introducers of known fields and odd lengths.
            bytes.resize(random() % 3000);
            for (auto& b : bytes)
                b = static_cast<std::uint8_t>(random());
            for (std::size_t i = 0; i + 5 < bytes.size(); i += 1 + random() % 40) {
                // About one length in three is below 12, which includes values less than the 8
                // bytes of an introducer. The others are any 16-bit number and mostly point past
                // the end of the file.
                const std::uint16_t length = static_cast<std::uint16_t>(random() % 3 == 0 ? random() % 12 : random());
                bytes[i] = static_cast<std::uint8_t>(length >> 8);
                bytes[i + 1] = static_cast<std::uint8_t>(length);
                bytes[i + 2] = 0xD3;
                bytes[i + 3] = 0xEE;
                bytes[i + 4] = 0xEE;
            }
        } else {
            // A real file with a few bytes changed, cut at a random place.
            bytes = seedFields;
            for (int m = 0; m < 4; ++m)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            bytes.resize(random() % (bytes.size() + 1));
        }
        const auto path = WriteFile(dir, "random.afp", bytes);
        const std::int32_t window = 16 + static_cast<std::int32_t>(random() % 200);
        clsAFPFunctions decoder(window);
        // Starts rise strictly, so no file can give more fields than it has bytes, and the count
        // passed here lies above that.
        const Walk walk = WalkFile(decoder, path, static_cast<int>(bytes.size()) + 2);
        ASSERT_EQ(walk.lastStatus, StatusEndOfFile) << "round " << round;
        std::int64_t previous = 0;
        for (const auto& f : walk.fields) {
            // Strictly rising starts show that the walk makes progress. The two length bytes and
            // three identifier bytes, from start to start + 4, must lie in the file even if the
            // rest of the field is cut.
            ASSERT_GT(f.start, previous) << "round " << round;
            ASSERT_LE(f.start + 4, static_cast<std::int64_t>(bytes.size()));
            previous = f.start;
        }
    }
}

}  // namespace
}  // namespace quillmark::testing

namespace quillmark::testing {
namespace {

TEST(Scanner, SampleFilesWalkToTheEnd)
{
    const auto files = SampleFiles();
    // Each sample must give at least one field, and the window size must not change which fields
    // are found.
    for (const auto& path : files) {
        SCOPED_TRACE(path.filename().string());
        const Walk walk = WalkFile(path, 4096);
        EXPECT_EQ(walk.openStatus, StatusOpened);
        EXPECT_EQ(walk.lastStatus, StatusEndOfFile);
        EXPECT_GT(walk.fields.size(), 0U);
        // The small window and the default window frame the same fields.
        EXPECT_EQ(WalkFile(path).fields, walk.fields);
    }
}

}  // namespace
}  // namespace quillmark::testing
