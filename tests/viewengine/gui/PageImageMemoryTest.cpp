// An image of the renderer that cannot be made for lack of memory, the page's
// own or that of an object on it: Qt gives a null image then, and the drawing
// fails as it does where any allocation fails (the view logs it once); nothing
// of it is kept, and the next drawing makes the page.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <new>

#include <QImage>

#include "tests/support/FailingMalloc.h"
#include "tests/support/IocaFixtures.h"
#include "tests/viewengine/ViewEngineFixtures.h"
#include "tests/viewengine/gui/ViewEngineGuiSupport.h"

using namespace quillmark;
using namespace quillmark::testing;
using namespace quillmark::testing::ve;

namespace {

// Pages of 6000 x 6000 twips, drawn at 300 x 300 pixels (360 KB).
constexpr std::uint32_t kPageTwips = 6000;
constexpr double kPixelsPerTwip = 0.05;

void BeginPage(AfpBuilder& afp)
{
    afp.add(sf::BPG, name8("P1"));
    afp.add(sf::BAG, name8("P1"));
    afp.add(sf::PGD, PGD(kPageTwips, kPageTwips));
    afp.add(sf::PTD, PTD(kPageTwips, kPageTwips));
    afp.add(sf::EAG, name8("P1"));
}

// A page whose text rule is ink everywhere.
void AddInkedPage(AfpBuilder& afp)
{
    BeginPage(afp);
    afp.add(sf::BPT, name8("PT"));
    afp.add(sf::PTX, chain({AMI(0), AMB(0), DIR(6000, 6000)}));
    afp.add(sf::EPT, name8("PT"));
    afp.add(sf::EPG, name8("P1"));
}

// A page under an image of 1024 x 1024 points at 72 points an inch, drawn
// at about a pixel a point (4 MB), its left half ink over the whole page.
void AddImagePage(AfpBuilder& afp)
{
    using namespace ioca;
    constexpr std::uint16_t kResolution = 720, kPoints = 1024;
    BeginPage(afp);
    const Bytes segment = Segment(SizeParameter(kResolution, kPoints, kPoints) + EncodingParameter(0x03) + IdeSize(1) +
                                  ImageData(HalfInk(kPoints, kPoints)));
    for (const auto& [id, data] : ImageObject(kResolution, kPoints, kPoints, segment))
        afp.add(id, data);
    afp.add(sf::EPG, name8("P1"));
}

TEST(PageImageMemory, AnImageThatCannotBeMadeFailsTheDrawingAndTheNextDrawingMakesThePage)
{
    struct Case {
        const char* name;
        std::function<void(AfpBuilder&)> addPage;
        std::size_t lngFailFrom;  // above the page's image where an object's image is to fail
    };
    const Case cases[] = {
        {"the page's image", AddInkedPage, 256 * 1024},
        {"an image on the page", AddImagePage, 1024 * 1024},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        AfpBuilder afp;
        c.addPage(afp);
        afp.writeTo(dir / "page.afp");
        RecordingLog log;
        auto machine = NewMachine(log);
        auto document = Open(*machine, (dir / "page.afp").string());
        ASSERT_EQ(document->NumberOfPages(), 1);
        // Drawn once at another size first: what the drawing loads on first use is there.
        document->RenderedPage(1, kPixelsPerTwip / 2, 0);

        FailNextAllocationFrom(c.lngFailFrom);
        EXPECT_THROW(document->RenderedPage(1, kPixelsPerTwip, 0), std::bad_alloc);
        EXPECT_TRUE(AllocationFailed());
        const QImage page = document->RenderedPage(1, kPixelsPerTwip, 0);
        EXPECT_EQ(page.size(), QSize(300, 300));
        EXPECT_TRUE(!page.isNull() && qGray(page.pixel(150, 150)) < 64);
        const auto imageAsBox = ve_message::kObjectNotRendered * 100 + static_cast<std::int32_t>(PageObject::Kind::Image);
        EXPECT_EQ(log.Count(imageAsBox), 0);
    }
}

}  // namespace
