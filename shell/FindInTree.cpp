#include "shell/FindInTree.h"

#include <array>
#include <fstream>
#include <optional>

#include "parserwindow/ParserDocument.h"
#include "platform/nodetree/CaptionTags.h"
#include "shell/TextCase.h"

namespace quillmark {

namespace {

// Structured field identifiers of the two kinds the options restrict to.
constexpr std::uint32_t kNoOperation = 0xD3EEEE;
constexpr std::uint32_t kTagLogicalElement = 0xD3A090;

// Reads the identifier of the field a node record names from the document's
// file: the three bytes after the field's two length bytes (the record's
// field start). One handle for the whole search.
class FieldIdentifiers {
public:
    explicit FieldIdentifiers(const std::string& strFilename) : file_(strFilename, std::ios::binary) {}

    // 0 for a node that is not the node of a field of its own (a folder, a
    // triplet, a part of the field's content) and when the bytes cannot be read.
    std::uint32_t Of(const NodeRecord& record)
    {
        if (record.lngStart <= 0 || record.lngPartStart != record.lngStart || !file_)
            return 0;
        std::array<char, 3> id{};
        file_.clear();
        file_.seekg(record.lngStart + 1);
        if (!file_.read(id.data(), static_cast<std::streamsize>(id.size())))
            return 0;
        return (static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) << 16) |
               (static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 8) |
               static_cast<std::uint32_t>(static_cast<unsigned char>(id[2]));
    }

private:
    std::ifstream file_;
};

bool KindAccepted(const FindCriteria& criteria, std::uint32_t lngFieldId)
{
    if (!criteria.bolSearchNOPOnly && !criteria.bolSearchTLEOnly)
        return true;
    return (criteria.bolSearchNOPOnly && lngFieldId == kNoOperation) ||
           (criteria.bolSearchTLEOnly && lngFieldId == kTagLogicalElement);
}

void SelectAndShow(NodeTreeX& tree, TreeItemId id, const ShowFoundNode& showNode)
{
    tree.SetSelected(id, true);
    if (showNode)
        showNode(id);
    tree.MakeVisible(id);
    tree.SetFocused(id, true);
}

}  // namespace

bool NodeTextMatches(std::string_view strCaption, std::string_view strContent, std::string_view strSearchText)
{
    // The caption as it is shown: without the tags that only style it.
    std::string text(ParseCaptionTags(strCaption).text);
    text += '/';
    text += strContent;
    return UpperCaseText(text).find(strSearchText) != std::string::npos;
}

FindResult FindNextInTree(ParserDocument& document, const FindCriteria& criteria, const ShowFoundNode& showNode)
{
    if (criteria.strSearchText.empty())
        return {FindEnd::NoMoreItems, 0};
    std::optional<ParserDocument::LongOperation> operation = document.BeginLongOperation();
    if (!operation)
        return {FindEnd::Busy, 0};

    NodeTreeX& tree = document.nodeTreeStructure();
    const TreeItemId selected = tree.Selected();
    TreeItemId current = selected != 0 && tree.Contains(selected) ? tree.GetNext(selected) : tree.GetFirstNode();
    if (current == 0)
        return {FindEnd::NoMoreItems, 0};
    if (!document.RedirectOpenAFPFileRandom())
        return {FindEnd::FileUnavailable, 0};
    FieldIdentifiers identifiers(document.strAFPFilename());
    const NodeRecordStore& records = document.NodeRecords();

    TreeItemId hit = 0;
    bool unavailable = false;
    while (current != 0 && hit == 0 && !document.GetOperationInteruptedFlag()) {
        const std::int32_t code = tree.Data(current);
        const NodeRecord* record = records.Find(code);
        if (record != nullptr && record->lngLength > 0 && record->bolUnread != 0) {
            // A field that cannot be decoded (the file has changed or gone
            // since the parse; the messages window says why) ends the search,
            // so that the rest of the tree does not repeat the message.
            if (!document.LookupMissingData(current) && records.Find(code)->bolUnread != 0) {
                unavailable = true;
                break;
            }
            document.YieldToInterface();
            // The yield may have let anything run; the record pointers stay valid.
            if (!tree.Contains(current))
                break;
            record = records.Find(code);
        }
        const std::string_view content = record != nullptr ? records.TextView(*record) : std::string_view();
        if (NodeTextMatches(tree.Text(current), content, criteria.strSearchText) &&
            KindAccepted(criteria, record != nullptr ? identifiers.Of(*record) : 0))
            hit = current;
        else
            current = tree.GetNext(current);
    }
    document.RedirectCloseAFPFile();
    const bool cancelled = document.GetOperationInteruptedFlag();
    operation.reset();
    if (cancelled)
        document.SetOperationInteruptedFlag(false);

    if (unavailable)
        return {FindEnd::FileUnavailable, 0};
    if (hit != 0) {
        SelectAndShow(tree, hit, showNode);
        return {FindEnd::Hit, hit};
    }
    if (cancelled) {
        if (current != 0 && tree.Contains(current))
            SelectAndShow(tree, current, showNode);
        else
            current = 0;
        return {FindEnd::Cancelled, current};
    }
    return {FindEnd::NoMoreItems, 0};
}

}  // namespace quillmark
