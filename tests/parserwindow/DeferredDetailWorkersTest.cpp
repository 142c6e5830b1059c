// The threads that decode deferred detail ahead of the dump: a take that
// skips fields, and a thread whose description fails.
#include "parserwindow/DeferredDetailWorkers.h"

#include "tests/parserwindow/ParserDocumentTestSupport.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quillmark::testing {
namespace {

// The file position, length and decoder state of one field, as the parse
// keeps them for its deferred fields.
struct ScannedField {
    DecodingContext context;
    NodeRecord record;
};

// A decoder whose next read runs out of memory once it is told to, and that
// counts the reads from then on.
class OutOfMemoryOnceDecoder : public clsAFPFunctions {
public:
    std::atomic<bool> bolFailNext{false};
    std::atomic<int> intReadsSinceFailure{0};

protected:
    void ReadFileAt(std::int64_t filePos, std::span<std::uint8_t> into) override
    {
        if (bolFailNext.exchange(false)) {
            intReadsSinceFailure = 0;
            throw std::bad_alloc();
        }
        ++intReadsSinceFailure;
        clsAFPFunctions::ReadFileAt(filePos, into);
    }
};

class DeferredDetailWorkersTest : public ParserDocumentTest {
protected:
    // `count` text fields, each with a line of its own.
    void WriteFields(std::size_t count)
    {
        AfpBuilder afp;
        for (std::size_t k = 0; k < count; ++k)
            afp.add(sf::PTX, presentationText({"line " + std::to_string(k)}));
        strFile = Write(afp);
        clsAFPFunctions decoder;
        Initialize(decoder);
        std::int16_t intStatus = 0;
        decoder.OpenAFPFile(intStatus);
        std::int64_t lngProcessed = 0;
        for (decoder.GetNextRecord(intStatus, lngProcessed, false); intStatus == StatusRecord;
             decoder.GetNextRecord(intStatus, lngProcessed, false)) {
            std::int16_t intAnalyzed = 0;
            decoder.AnalyzeRecord(intAnalyzed);
            ScannedField field{decoder.FramedContext(), {}};
            field.record.lngStart = decoder.Elements().GetLong("SFStart");
            field.record.lngLength = decoder.Elements().GetLong("SFLength");
            field.record.bolUnread = -1;
            fields.push_back(field);
        }
        ASSERT_EQ(fields.size(), count);
    }

    void Initialize(clsAFPFunctions& decoder) const { decoder.InitializeProcessing2(strFile, 500, 500, 500, 1252, 0); }

    std::unique_ptr<clsAFPFunctions> OpenDecoder(std::unique_ptr<clsAFPFunctions> decoder) const
    {
        Initialize(*decoder);
        decoder->OpenAFPFileRandom();
        return decoder;
    }

    // Workers on `decoders` for the fields; every job made is counted in `made`.
    std::unique_ptr<DeferredDetailWorkers> Start(std::vector<std::unique_ptr<clsAFPFunctions>> decoders)
    {
        made.assign(fields.size(), 0);
        auto makeJob = [this](std::size_t index) {
            ++made[index];
            DeferredDetailWorkers::Job job;
            job.context = &fields[index].context;
            job.units = &units;
            job.record = fields[index].record;
            job.lngLevel = 1;
            job.strCaption = Caption(index);
            job.strParentCaption = "document";
            return job;
        };
        return std::make_unique<DeferredDetailWorkers>(std::move(decoders), fields.size(), makeJob, texts, settings,
                                                       NumberSeparators{}, 1252);
    }

    static std::string Caption(std::size_t index) { return "field " + std::to_string(index); }

    // The block is that of field `index`: its caption and its line.
    static void ExpectBlockOf(const std::optional<DeferredDetailWorkers::Detail>& detail, std::size_t index)
    {
        ASSERT_TRUE(detail.has_value()) << index;
        const std::string& strBlock = detail->strDumpBlock;
        EXPECT_NE(strBlock.find(Caption(index) + "\t"), std::string::npos) << strBlock;
        EXPECT_NE(strBlock.find("line " + std::to_string(index) + "\n"), std::string::npos) << strBlock;
    }

    std::string strFile;
    std::vector<ScannedField> fields;
    std::vector<int> made;
};

// The dump may skip fields: a take further ahead than half the ring from
// the last field handed out passes the fields before it over for good. They
// are not handed out (so no two fields alive share a room of the ring) and a
// take of one of them gives none; every field taken after gets its own block.
TEST_F(DeferredDetailWorkersTest, ATakeThatSkipsAheadPassesTheFieldsBeforeItOverForGood)
{
    constexpr std::size_t kRing = DeferredDetailWorkers::kLookahead;
    WriteFields(3 * kRing);
    std::vector<std::unique_ptr<clsAFPFunctions>> decoders;
    for (int k = 0; k < 2; ++k)
        decoders.push_back(OpenDecoder(std::make_unique<clsAFPFunctions>()));
    const std::unique_ptr<DeferredDetailWorkers> workers = Start(std::move(decoders));
    ASSERT_EQ(workers->ThreadCount(), 2u);

    ExpectBlockOf(workers->Take(0), 0);
    const std::size_t lngJump = kRing + kRing / 2 + 10;
    ExpectBlockOf(workers->Take(lngJump), lngJump);
    for (const std::size_t index : {std::size_t{1}, kRing - 1, kRing, kRing + 1, 2 * kRing - lngJump, lngJump - 1})
        EXPECT_FALSE(workers->Take(index).has_value()) << index;
    for (std::size_t index = lngJump + 1; index < fields.size(); ++index)
        ExpectBlockOf(workers->Take(index), index);

    for (std::size_t index = 0; index < fields.size(); ++index)
        EXPECT_EQ(made[index], index < kRing || index >= lngJump ? 1 : 0) << index;
}

// A thread whose description fails (here: out of memory) is left in a state
// nobody knows: it gives the field and the rest of its trip to the dump and
// takes no further job. The fields go to the threads that still run, and with
// none left every field not yet made is the dump's, without a wait.
TEST_F(DeferredDetailWorkersTest, AThreadWhoseDescriptionFailedTakesNoFurtherJob)
{
    WriteFields(40);
    for (const int intThreads : {1, 2}) {
        SCOPED_TRACE(intThreads);
        std::vector<std::unique_ptr<clsAFPFunctions>> decoders;
        auto failing = std::make_unique<OutOfMemoryOnceDecoder>();
        OutOfMemoryOnceDecoder& failingDecoder = *failing;
        decoders.push_back(OpenDecoder(std::move(failing)));
        if (intThreads == 2)
            decoders.push_back(OpenDecoder(std::make_unique<clsAFPFunctions>()));
        failingDecoder.bolFailNext = true;
        const std::unique_ptr<DeferredDetailWorkers> workers = Start(std::move(decoders));

        std::size_t lngLeft = 0;
        for (std::size_t index = 0; index < fields.size(); ++index) {
            const std::optional<DeferredDetailWorkers::Detail> detail = workers->Take(index);
            if (detail)
                ExpectBlockOf(detail, index);
            else
                ++lngLeft;
        }
        if (intThreads == 1)
            EXPECT_EQ(lngLeft, fields.size());
        else
            EXPECT_LE(lngLeft, DeferredDetailWorkers::kJobsPerTrip);
        EXPECT_EQ(failingDecoder.intReadsSinceFailure, 0);
    }
}

}  // namespace
}  // namespace quillmark::testing
