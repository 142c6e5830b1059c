// Draws a PageModel with QPainter: the white page, its rules, its text in the
// substitute fonts, and its objects, each through the drawing handler of its
// kind or, while no handler draws that kind, as a labelled box.
//
// Drawing handlers and the resource resolver are the places where further
// object kinds, resources from the resource directories and the file's own
// fonts join the engine; the interfaces of document and view stay as they are.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/viewengine/PageModel.h"

class QPainter;

namespace quillmark {

class FontCatalogue;

// Finds a resource (an overlay, a page segment, a font, an object) by its
// kind and name: in the file's resource groups or the resource directories.
class IVEResourceResolver {
public:
    virtual ~IVEResourceResolver() = default;
    // The resource's structured fields as they stand in its file, empty when not found.
    virtual std::string Find(PageObject::Kind kind, const std::string& strName) = 0;
};

// What a drawing handler gets besides the painter and the object.
struct VEDrawContext {
    const std::string& strPath;          // the document's file
    const PageModel& page;
    FontCatalogue& fonts;
    IVEResourceResolver* resources;      // none yet
};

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
    void SetResourceResolver(std::shared_ptr<IVEResourceResolver> resolver) { resolver_ = std::move(resolver); }

    // Draws the page; the painter's transform maps twips of the page to the
    // device. Kinds drawn as boxes are added to `unrendered`.
    void Render(QPainter& painter, const std::string& strPath, const PageModel& page,
                std::set<PageObject::Kind>& unrendered);

private:
    void DrawText(QPainter& painter, const PageModel& page);
    void DrawPlaceholder(QPainter& painter, const PageObject& object);

    FontCatalogue& fonts_;
    std::map<PageObject::Kind, std::shared_ptr<IVEObjectHandler>> handlers_;
    std::shared_ptr<IVEResourceResolver> resolver_;
};

}  // namespace quillmark
