// Draws a PageModel with QPainter: the white page, its rules, its text in the
// substitute fonts, and its objects, each through the drawing handler of its
// kind or, while no handler draws that kind, as a labelled box.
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
#include <string>
#include <vector>

#include "platform/viewengine/PageModel.h"

class QPainter;

namespace quillmark {

class FontCatalogue;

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
// field; the include field alone for an included object. At most
// kObjectByteLimit bytes of data are read: an object that holds more is cut
// there (`bolCut` is set).
inline constexpr std::size_t kObjectByteLimit = 256u * 1024u * 1024u;
std::vector<ObjectField> ReadObjectFields(const VEDrawContext& context, const PageObject& object, bool* bolCut = nullptr);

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
    // The resolver also finds the file's own fonts for the font catalogue.
    void SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver);

    // Draws the page; the painter's transform maps twips of the page to the
    // device. Kinds drawn as boxes are added to `unrendered`, problems the
    // handlers met to `notes`.
    void Render(QPainter& painter, const std::string& strPath, const PageModel& page,
                std::set<PageObject::Kind>& unrendered, std::vector<PageNote>* notes = nullptr);

private:
    void DrawText(QPainter& painter, const PageModel& page);
    void DrawPlaceholder(QPainter& painter, const PageObject& object);

    FontCatalogue& fonts_;
    std::map<PageObject::Kind, std::shared_ptr<IVEObjectHandler>> handlers_;
    std::shared_ptr<IVEResourceResolver> resolver_;
};

}  // namespace quillmark
