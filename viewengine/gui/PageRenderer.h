// Draws a PageModel with QPainter: the white page and, in the order of the
// page's data stream, its objects (each through the drawing handler of its
// kind or, while no handler draws that kind, as a labelled box), its rules
// and its text in the file's own fonts or the substitutes.
//
// Drawing handlers and the resource resolver are the places where further
// object kinds, resources from the resource directories and the file's own
// fonts join the engine; the interfaces of document and view stay as they are.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "viewengine/PageModel.h"

class QColor;
class QFont;
class QPainter;
class QRectF;
class QString;

namespace quillmark {

class FontCatalogue;
class PageRenderer;

// The kinds of font resource a page's fonts name.
enum class VEFontResource { CodedFont, CharacterSet, CodePage, DataObjectFont };

// Finds a resource (an overlay, a page segment, a font, an object) by its
// kind and name: in the file's resource groups or the resource directories.
// The resource comes as its structured fields in X'5A' framing (see
// WalkFieldsIn), from its Begin field to its End field.
class IVEResourceResolver {
public:
    virtual ~IVEResourceResolver() = default;
    // Empty when not found.
    virtual std::string Find(PageObject::Kind kind, const std::string& strName) = 0;
    virtual std::string FindFont(VEFontResource kind, const std::string& strName)
    {
        (void)kind;
        (void)strName;
        return {};
    }
};

// What a drawing handler gets besides the painter and the object.
struct VEDrawContext {
    const std::string& strPath;          // the document's file
    const PageModel& page;
    FontCatalogue& fonts;
    IVEResourceResolver* resources;      // none when no resolver is set
    // Problems met while drawing; the document reports each number once.
    std::vector<PageNote>* notes = nullptr;
    // Set while the objects of a resource (an overlay, a page segment, an
    // included object) are drawn: the resource's fields in X'5A' framing, in
    // which the positions of its objects are offsets (see ReadObjectFields).
    std::span<const std::uint8_t> source = {};
    // The renderer that draws the page, for the pages of overlays and page
    // segments; none outside a renderer.
    PageRenderer* renderer = nullptr;
    // Kinds drawn as boxes; the overlays and page segments drawn around the
    // object (its including chain); resources included so far for the page.
    std::set<PageObject::Kind>* unrendered = nullptr;
    const std::vector<std::string>* including = nullptr;
    std::int32_t* includes = nullptr;

    void Note(std::int32_t number, std::string text) const
    {
        if (notes != nullptr)
            notes->push_back({number, std::move(text)});
    }
};

// One structured field of an object: its identifier and its data (behind
// introducer and extension, without padding).
struct ObjectField {
    std::uint32_t id = 0;
    std::vector<std::uint8_t> data;
};

// The fields of an object the page holds, from its Begin field to its End
// field; the include field alone for an included object. The fields come
// from the context's source when it has one, else from the file. At most
// kObjectByteLimit bytes of data are read: an object that holds more is cut
// there (`bolCut` is set).
inline constexpr std::size_t kObjectByteLimit = 256u * 1024u * 1024u;
std::vector<ObjectField> ReadObjectFields(const VEDrawContext& context, const PageObject& object, bool* bolCut = nullptr);

// What stands for an object that is not drawn: a dashed box in `edge` over
// `fill`, with the label in `font` at `pixelSize` in its top left corner.
void DrawLabelledBox(QPainter& painter, const QRectF& box, const QColor& fill, const QColor& edge, QFont font,
                     int pixelSize, const QColor& ink, const QString& label);

// Draws the objects of one kind; the painter maps twips of the page.
class IVEObjectHandler {
public:
    virtual ~IVEObjectHandler() = default;
    // False when it could not draw the object (it is then shown as a box).
    virtual bool Draw(QPainter& painter, const PageObject& object, const VEDrawContext& context) = 0;
};

class PageRenderer {
public:
    explicit PageRenderer(FontCatalogue& fonts);

    void SetObjectHandler(PageObject::Kind kind, std::shared_ptr<IVEObjectHandler> handler);
    // The handler of the kind; none when the kind is drawn as a box.
    IVEObjectHandler* Handler(PageObject::Kind kind) const;
    // The resolver also finds the file's own fonts for the font catalogue.
    void SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver);

    // Draws the page; the painter's transform maps twips of the page to the
    // device. Kinds drawn as boxes are added to `unrendered`, problems the
    // handlers met to `notes`.
    void Render(QPainter& painter, const std::string& strPath, const PageModel& page,
                std::set<PageObject::Kind>& unrendered, std::vector<PageNote>* notes = nullptr);

    // Draws the context's page without its background: its objects, rules
    // and text in the order of its data stream (for a page, and for the
    // pages of overlays and page segments).
    void DrawContent(QPainter& painter, const VEDrawContext& context);

private:
    void DrawObject(QPainter& painter, const PageObject& object, const VEDrawContext& context);
    void DrawRule(QPainter& painter, const RuleShape& rule);
    void DrawRun(QPainter& painter, const PageModel& page, const TextRun& run);
    void DrawPlaceholder(QPainter& painter, const PageObject& object);

    FontCatalogue& fonts_;
    std::map<PageObject::Kind, std::shared_ptr<IVEObjectHandler>> handlers_;
    std::shared_ptr<IVEResourceResolver> resolver_;
};

}  // namespace quillmark
