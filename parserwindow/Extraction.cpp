/*
 * Finds out which part of a parsed AFP file a tree selection belongs to and copies that part into
 * a file of its own. FindExtractionTarget walks the tree backwards and forwards from the selection
 * for a Begin node, its kind and its name. PlanExtraction turns that target into byte ranges, in
 * the order they are to be written, and ExtractToFile copies them from the AFP file. The ranges
 * come from the records of the parse, so they hold only while the file on disk is unchanged;
 * ExtractToFile tests this before and after copying. Errors travel as text, and an empty string
 * means success.
 */
#include "parserwindow/Extraction.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "decoder/ByteReader.h"
#include "decoder/DecoderCore.h"
#include "decoder/TrimBlanks.h"
#include "descriptions/DescriptionContext.h"
#include "parserwindow/ParserDocument.h"
#include "parserwindow/TargetFiles.h"
#include "platform/nodetree/CaptionTags.h"
#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileDescriptor.h"
#include "platform/os/FileStamp.h"
#include "platform/os/RegularFile.h"
#include "settings/clsSillyFunctions.h"

namespace quillmark {

namespace {

// Type and category of the fields the walks look for (X'D3' type category).
constexpr std::uint8_t kBeginType = 0xA8;
constexpr std::uint8_t kEndType = 0xA9;
// The 16-bit values carry the type in the high byte and the category in the low one: 0xA8AF is
// kBeginType with kPageCategory.
constexpr std::uint16_t kBRS = 0xA8CE;
constexpr std::uint16_t kERS = 0xA9CE;
constexpr std::uint16_t kBNG = 0xA8AD;
constexpr std::uint16_t kENG = 0xA9AD;
constexpr std::uint16_t kBPG = 0xA8AF;
constexpr std::uint16_t kEPG = 0xA9AF;
constexpr std::uint16_t kBDT = 0xA8A8;
constexpr std::uint16_t kEDT = 0xA9A8;
constexpr std::uint16_t kOCD = 0xEE92;
constexpr std::uint16_t kNOP = 0xEEEE;
constexpr std::uint16_t kIMM = 0xABCC;
constexpr std::uint8_t kPageGroupCategory = 0xAD;
constexpr std::uint8_t kPageCategory = 0xAF;
constexpr std::uint8_t kObjectCategory = 0x92;

// strKind doubles as the key for FindExtractionKind, and FindExtractionTarget tests it for the
// prefix "Page", so renaming a kind can change what is extracted. The last member is a list of
// description and pattern pairs separated by bars, the form NameFilters takes apart; a missing
// half would shift the pairs after it.
constexpr std::array<ExtractionKind, 10> kKinds{{
    {kPageGroupCategory, "PageGroup", "afp", "AFP Named page group (*.afp)|*.afp"},
    {kPageCategory, "Page", "afp", "AFP page (*.afp)|*.afp"},
    {0x8A, "CodedFont", "fnt", "AFP Coded font (*.fnt)|*.fnt|AFP Coded font (*.fon)|*.fon"},
    {0x87, "CodePage", "cdp", "AFP Code page (*.cdp)|*.cdp"},
    {0x89, "CharSet", "chs", "AFP Character set (*.chs)|*.chs"},
    {0xCD, "FormDef", "fdef", "AFP FormDef (*.fdef)|*.fdef|AFP FormDef (*.fdf)|*.fdf"},
    {0xCB, "PageDef", "pdef", "AFP PageDef (*.pdef)|*.pdef|AFP PageDef (*.pdf)|*.pdf"},
    {0xDF, "Overlay", "ovl", "AFP Overlay (*.ovl)|*.ovl"},
    {0x5F, "PageSegment", "psg", "AFP Page segment (*.psg)|*.psg|AFP Page segment (*.pseg)|*.pseg"},
    {kObjectCategory, "Object", "obj",
     "Object (*.obj)|*.obj|PDF (*.pdf)|*.pdf|PNG (*.png)|*.png|TIFF (*.tif)|*.tif|JPEG (*.jpg)|*.jpg;*.jpeg|"
     "Bitmap (*.bmp)|*.bmp|PCL (*.pcl)|*.pcl|PostScript (*.ps)|*.ps|Any (*.*)|*.*"},
}};

using enum TextVariable;

// The number goes first, then a comma and a blank: 5 and "reason" give "5, reason".
std::string ErrorText(int intNumber, std::string_view strReason)
{
    return std::to_string(intNumber) + ", " + std::string(strReason);
}

// The kind that a Begin field of this type and category defines.
const ExtractionKind* KindOfBegin(std::uint16_t intTypeCategory)
{
    // For 0xA85F the high byte matches kBeginType and the low byte 0x5F selects "PageSegment";
    // 0xA9AF fails here, so End fields never define a kind.
    if (intTypeCategory >> 8 != kBeginType)
        return nullptr;
    for (const ExtractionKind& kind : kKinds) {
        if (kind.intCategory == (intTypeCategory & 0xFF))
            return &kind;
    }
    return nullptr;
}

// The structured-field nodes of a tree, with the kinds their records give.
class FieldNodes {
public:
    // Only references are kept, so the tree and the records must outlive this object.
    FieldNodes(const NodeTreeX& tree, const NodeRecordStore& records) : tree_(tree), records_(records) {}

    // The type and category of a structured-field node's field (0 when its
    // record does not know them); none for another node.
    std::optional<std::uint16_t> TypeOf(TreeItemId id) const
    {
        // Id 0 is accepted and gives none, so callers can pass the result of a tree step without
        // testing it first.
        if (id == 0 || tree_.ImageIndex(id) != DescriptionContext::kImageField)
            return std::nullopt;
        const NodeRecord* record = records_.Find(tree_.Data(id));
        // Unknown fields give 0 rather than none, so the walks do not skip them as they skip
        // folders: 0 matches no kind, but it ends the run in PrecedingNodes.
        return record != nullptr ? record->intSFTypeCategory : std::uint16_t{0};
    }
    const NodeRecord* RecordOf(TreeItemId id) const { return records_.Find(tree_.Data(id)); }
    // The name a Begin field's caption shows: the caption behind its mark-up
    // from its sixth character on, trimmed of blanks.
    std::string NameOf(TreeItemId id) const
    {
        const std::string_view text = ParseCaptionTags(tree_.Text(id)).text;
        // The size test keeps substr from throwing on a caption shorter than five characters; such
        // a caption gives an empty name.
        return text.size() > 5 ? std::string(TrimBlanks(text.substr(5))) : std::string();
    }
    const NodeTreeX& Tree() const { return tree_; }

private:
    const NodeTreeX& tree_;
    const NodeRecordStore& records_;
};

// Reads one Begin node into the target: the first Begin field met decides the
// kind and the Begin node; the name comes from it or from a Begin Resource.
void ResourceKindOfNode(ExtractionTarget& target, NodeTreeX& tree, const FieldNodes& fields, TreeItemId id,
                   std::uint16_t intType)
{
    // A Begin Resource gives only a name. The kind and the Begin node must come from a Begin field
    // met later, and a name without a kind is dropped at the end of FindExtractionTarget.
    if (intType == kBRS) {
        target.strExtractName = fields.NameOf(id);
        return;
    }
    const ExtractionKind* kind = KindOfBegin(intType);
    if (kind == nullptr)
        return;
    // A page group takes its own name even when one is already set, but it changes nothing once a
    // kind has been found.
    if (intType == kBNG) {
        if (target.strExtractKind.empty()) {
            target.nodExtractBegin = INode(tree, id);
            target.strExtractName = fields.NameOf(id);
            target.strExtractKind = kind->strKind;
        }
        return;
    }
    // A name that is already there stays, so a resource whose Begin Resource was read first keeps
    // that name and not the one of the Begin field inside it.
    if (target.strExtractName.empty())
        target.strExtractName = fields.NameOf(id);
    // Kind and Begin node are set together and only once. A kind that is not empty therefore means
    // that nodExtractBegin is filled, which the search for preceding nodes relies on. It also
    // makes it harmless that both walks read the selected node.
    if (target.strExtractKind.empty()) {
        target.nodExtractBegin = INode(tree, id);
        target.strExtractKind = kind->strKind;
    }
}

// The walk backwards from the selected node.
void WalkBackwards(ExtractionTarget& target, NodeTreeX& tree, const FieldNodes& fields, TreeItemId start,
                   std::optional<std::uint16_t> selectedType)
{
    for (TreeItemId id = start; id != 0; id = tree.GetPrev(id)) {
        const std::optional<std::uint16_t> type = fields.TypeOf(id);
        if (!type)
            continue;
        switch (*type) {
        case kBRS:
            // The walk starts at the selected node and stops at the first Begin Resource, so equal
            // types can only mean the selected node itself. For a selection inside a resource the
            // walk ends here without taking this name.
            if (type == selectedType)
                ResourceKindOfNode(target, tree, fields, id, *type);
            return;
        case kERS:
            // Going backwards, an End Resource closes a resource that lies before the selection,
            // so the walk must not enter it. Only when the End Resource is itself selected does
            // the walk go on into the fields it closes.
            if (type != selectedType)
                return;
            ResourceKindOfNode(target, tree, fields, id, *type);
            break;
        case kBNG:
        case kBPG: ResourceKindOfNode(target, tree, fields, id, *type); return;
        case kBDT:
        case kENG: return;
        default: ResourceKindOfNode(target, tree, fields, id, *type); break;
        }
    }
}

// The walk forwards from the selected node, to the end of what encloses it.
void WalkForwards(ExtractionTarget& target, NodeTreeX& tree, const FieldNodes& fields, TreeItemId start,
                  std::optional<std::uint16_t> selectedType)
{
    for (TreeItemId id = start; id != 0; id = tree.GetNext(id)) {
        const std::optional<std::uint16_t> type = fields.TypeOf(id);
        if (!type)
            continue;
        switch (*type) {
        case kERS:
        case kEPG:
        case kENG:
        case kEDT: return;
        case kBRS:
        case kBNG:
        case kBPG:
            // A Begin field of another type than the selected one opens something the selection is
            // not part of. When the selection is such a Begin itself, the walk has to pass it to
            // reach the fields behind it.
            if (type != selectedType)
                return;
            ResourceKindOfNode(target, tree, fields, id, *type);
            break;
        default: ResourceKindOfNode(target, tree, fields, id, *type); break;
        }
    }
}

// The No Operation and Invoke Medium Map nodes right before the Begin node's
// folder, the nearest first.
std::vector<INode> PrecedingNodes(NodeTreeX& tree, const FieldNodes& fields, TreeItemId begin)
{
    std::vector<INode> nodes;
    const TreeItemId folder = tree.GetPrev(begin);
    // The node before a Begin field is taken to be the folder that holds it, so the search starts
    // one node further back. Nodes that are no fields, such as folders, are passed over; the first
    // field of another type ends the run.
    for (TreeItemId id = folder != 0 ? tree.GetPrev(folder) : 0; id != 0; id = tree.GetPrev(id)) {
        const std::optional<std::uint16_t> type = fields.TypeOf(id);
        if (!type)
            continue;
        if (*type != kNOP && *type != kIMM)
            break;
        nodes.emplace_back(tree, id);
    }
    return nodes;
}

// The Begin and End Document nodes of the document that holds the node: the
// first and last child of the nearest enclosing folder that a Begin Document
// field opens; empty handles when there is none (or no End Document).
std::pair<TreeItemId, TreeItemId> EnclosingDocument(const FieldNodes& fields, TreeItemId node)
{
    const NodeTreeX& tree = fields.Tree();
    for (TreeItemId folder = tree.Parent(node); folder != 0; folder = tree.Parent(folder)) {
        const TreeItemId first = tree.GetFirstChild(folder);
        // A folder without children gives id 0, whose type is none, and is passed over like one
        // that starts with another field. Past this test the folder has at least one child, so the
        // index of the last child below is valid.
        if (fields.TypeOf(first) != kBDT)
            continue;
        const TreeItemId last = tree.ChildAt(folder, tree.ChildCount(folder) - 1);
        return {first, fields.TypeOf(last) == kEDT ? last : 0};
    }
    return {0, 0};
}

// Reads `length` bytes from the 0-based offset; false when the file ends first
// (or a read fails, with errno set).
bool ReadAt(int intFd, std::int64_t lngOffset, std::span<char> into)
{
    // pread may deliver fewer bytes than asked for, so the rest is requested until the buffer is
    // full. It leaves the descriptor's file position alone.
    while (!into.empty()) {
        const ssize_t got = ::pread(intFd, into.data(), into.size(), static_cast<off_t>(lngOffset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        into = into.subspan(static_cast<std::size_t>(got));
        lngOffset += got;
    }
    return true;
}

// The reason the file is not as the parse found it; empty when it is.
std::string FileStateProblem(const ParserDocument& document)
{
    const TextVariables& texts = document.Texts();
    const std::optional<FileStamp> now = FileStamp::Of(document.strAFPFilename());
    if (!now)
        return ErrorText(ENOENT, texts[txtAFPFileDoesNotExistAnyMore]);
    if (!SameContent(document.ParsedFileStamp(), now))
        return ErrorText(ESTALE, texts[txtAFPFileChangedReloadToExtract]);
    return {};
}

}  // namespace

const ExtractionKind* FindExtractionKind(std::string_view strKind)
{
    for (const ExtractionKind& kind : kKinds) {
        if (kind.strKind == strKind)
            return &kind;
    }
    return nullptr;
}

// Splits description and pattern pairs into one entry each: "JPEG (*.jpg)|*.jpg;*.jpeg" becomes
// "JPEG (*.jpg *.jpeg)". Without a closing bar the last pattern reaches to the end of the text.
std::vector<std::string> NameFilters(std::string_view strFilter)
{
    std::vector<std::string> colFilters;
    while (!strFilter.empty()) {
        const std::size_t bar = strFilter.find('|');
        std::string_view strDescription = strFilter.substr(0, bar);
        std::string_view strPattern;
        strFilter = bar == std::string_view::npos ? std::string_view{} : strFilter.substr(bar + 1);
        const std::size_t next = strFilter.find('|');
        strPattern = strFilter.substr(0, next);
        strFilter = next == std::string_view::npos ? std::string_view{} : strFilter.substr(next + 1);
        // The description's own pattern list gives way to the full one.
        if (const std::size_t open = strDescription.rfind(" ("); open != std::string_view::npos)
            strDescription = strDescription.substr(0, open);
        std::string strPatterns(strPattern);
        std::replace(strPatterns.begin(), strPatterns.end(), ';', ' ');
        colFilters.push_back(std::string(strDescription) + " (" + strPatterns + ")");
    }
    return colFilters;
}

ExtractionTarget FindExtractionTarget(NodeTreeX& tree, const NodeRecordStore& records, TreeItemId lngSelected)
{
    ExtractionTarget target;
    if (!tree.Contains(lngSelected))
        return target;
    const FieldNodes fields(tree, records);
    TreeItemId selected = lngSelected;
    // A selected folder or other node that is no field stands for the node after it, which for a
    // folder that opens with a Begin field is that field. Only one step is made.
    if (!fields.TypeOf(selected))
        selected = tree.GetNext(selected);
    if (selected == 0)
        return target;
    const std::optional<std::uint16_t> selectedType = fields.TypeOf(selected);

    WalkBackwards(target, tree, fields, selected, selectedType);
    WalkForwards(target, tree, fields, selected, selectedType);
    // The prefix also matches "PageDef" and "PageSegment"; PlanExtraction uses the nodes only for
    // pages and page groups.
    if (target.strExtractKind.starts_with("Page"))
        target.colPrecedingNodes = PrecedingNodes(tree, fields, target.nodExtractBegin.ItemId());
    if (target.strExtractKind.empty())
        target = ExtractionTarget{};
    return target;
}

std::string ExtractCommandText(const TextVariables& texts, const ExtractionTarget& target)
{
    if (!target)
        return std::string(strExtractResourceCaption);
    return clsSillyFunctions::ChangeString(texts[TextVariable::txtExtract], "%1",
                                           target.strExtractName + " " + target.strExtractKind);
}

std::string SafeFileName(std::string_view strName)
{
    std::string strSafe;
    strSafe.reserve(strName.size());
    for (const char c : strName) {
        // Without the unsigned cast, bytes from 0x80 on could be negative where char is signed and
        // would be replaced as control characters; so they pass unchanged. "A/B" becomes "A_B".
        const auto code = static_cast<unsigned char>(c);
        strSafe += code < 0x20 || code == 0x7F || c == '/' || c == '\\' ? '_' : c;
    }
    if (strSafe == "." || strSafe == "..")
        return "_";
    return strSafe;
}

ExtractionPlan PlanExtraction(const NodeTreeX& tree, const NodeRecordStore& records, const ExtractionTarget& target,
                              std::int16_t int5AByte, const TextVariables& texts)
{
    ExtractionPlan plan;
    const FieldNodes fields(tree, records);
    const ExtractionKind* kind = FindExtractionKind(target.strExtractKind);
    const TreeItemId begin = target.nodExtractBegin ? target.nodExtractBegin.ItemId() : 0;
    if (kind == nullptr || !tree.Contains(begin)) {
        plan.strError = ErrorText(EINVAL, texts[txtNothingToExtractIsSelected]);
        return plan;
    }
    const bool bolObject = kind->intCategory == kObjectCategory;
    const bool bolPage = kind->intCategory == kPageCategory || kind->intCategory == kPageGroupCategory;
    // For a page this is 0xA9 shifted up and joined with 0xAF, which is 0xA9AF, the value of kEPG.
    const auto endType = static_cast<std::uint16_t>(kEndType << 8 | kind->intCategory);

    const auto addField = [&](TreeItemId id, bool bolDataOnly) {
        const NodeRecord* record = fields.RecordOf(id);
        if (record == nullptr || record->lngStart <= 0 || record->lngLength <= 0) {
            plan.strError = ErrorText(EINVAL, texts[txtFieldHasNoKnownPosition]);
            return;
        }
        // The data of a field are taken from the field itself: its X'5A' byte is not needed.
        const std::int16_t intLead = bolDataOnly ? std::int16_t{0} : int5AByte;
        // lngStart counts from 1 and the offset from 0. With int5AByte 1, a field at start 2 with
        // length 100 gives offset 0 and length 101; for data only it gives offset 1 and length
        // 100.
        plan.colPieces.push_back({record->lngStart - 1 - intLead, record->lngLength + intLead, bolDataOnly});
    };

    // A page or page group goes into the Begin and End Document of its own
    // document, after the fields that stand right before it.
    TreeItemId beginDocument = 0;
    TreeItemId endDocument = 0;
    if (bolPage)
        std::tie(beginDocument, endDocument) = EnclosingDocument(fields, begin);
    if (beginDocument != 0) {
        addField(beginDocument, false);
        // The nodes were gathered nearest first, so going through them in reverse restores the
        // order of the file. Without an enclosing document neither they nor a Begin Document are
        // written.
        for (auto node = target.colPrecedingNodes.rbegin(); node != target.colPrecedingNodes.rend(); ++node)
            addField(node->ItemId(), false);
    }

    TreeItemId end = 0;
    for (TreeItemId id = begin; id != 0 && plan.strError.empty(); id = tree.GetNext(id)) {
        const std::optional<std::uint16_t> type = fields.TypeOf(id);
        if (!type)
            continue;
        // The first End field of the same category closes the range; nested fields of that
        // category are not counted.
        if (*type == endType) {
            end = id;
            break;
        }
        if (!bolObject)
            addField(id, false);
        else if (*type == kOCD)
            addField(id, true);
    }
    // Pieces gathered before the error stay in the plan here, so a caller has to test strError
    // before using colPieces.
    if (!plan.strError.empty())
        return plan;
    // An object needs its End field too, although that field is not copied.
    if (end == 0) {
        plan.strError = ErrorText(EINVAL, texts[txtFileEndsBeforeTheEndField]);
        return plan;
    }
    if (!bolObject)
        addField(end, false);
    if (endDocument != 0)
        addField(endDocument, false);
    if (!plan.strError.empty())
        plan.colPieces.clear();
    return plan;
}

std::string ExtractToFile(const ParserDocument& document, const ExtractionTarget& target,
                          const std::string& strTargetFile)
{
    // Renaming over the AFP file would replace the file the window reads.
    const TextVariables& texts = document.Texts();
    if (NamesSameFile(strTargetFile, document.strAFPFilename()))
        return ErrorText(EINVAL, texts[txtExtractionWouldReplaceTheAFPFile]);
    const ExtractionPlan plan = PlanExtraction(document.nodeTreeStructure(), document.NodeRecords(), target,
                                               document.Framing().int5AByte, texts);
    if (!plan.strError.empty())
        return plan.strError;
    if (std::string problem = FileStateProblem(document); !problem.empty())
        return problem;

    FileDescriptor source;
    if (const std::error_code error = OpenRegularFile(document.strAFPFilename(), O_RDONLY, source))
        return SystemErrorText(error);
    AtomicFileWriter file;
    if (const std::error_code error = file.Open(strTargetFile))
        return SystemErrorText(error);

    // Each field is read into a buffer of its own size and written at once.
    std::string strField;
    for (const ExtractionPiece& piece : plan.colPieces) {
        strField.resize(static_cast<std::size_t>(piece.lngLength));
        // At the end of the file pread returns 0 and leaves errno as it was. A value left from an
        // earlier call would make a file that is too short look like a failed read.
        errno = 0;
        if (!ReadAt(source.Get(), piece.lngOffset, strField)) {
            if (errno != 0)
                return SystemErrorText(LastSystemError());
            const std::string strByte = FormatNumber(piece.lngOffset + 1, "#,##0", document.Separators());
            return ErrorText(EIO,
                             clsSillyFunctions::ChangeString(texts[txtFileEndsInsideTheFieldAtByte], "%1", strByte));
        }
        std::string_view strPart = strField;
        if (piece.bolDataOnly) {
            const auto last = static_cast<std::int32_t>(strField.size());
            const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(strField.data()),
                                                      strField.size());
            const ByteReader reader(bytes, 1, 1, last);
            const DecoderCore::DataRange range = DecoderCore::DataRangeOf(reader, 1, last);
            // The range counts from 1 and includes both ends: dataStart 9 and dataEnd 20 give 12
            // bytes from index 8. An end before the start means the field has no data, and nothing
            // of it is written.
            strPart = range.dataEnd >= range.dataStart
                          ? strPart.substr(static_cast<std::size_t>(range.dataStart - 1),
                                           static_cast<std::size_t>(range.dataEnd - range.dataStart + 1))
                          : std::string_view{};
        }
        if (const std::error_code error = file.Write(strPart))
            return SystemErrorText(error);
    }
    // A file changed while it was copied gives no mixed copy.
    if (std::string problem = FileStateProblem(document); !problem.empty())
        return problem;
    // Must stay behind the second check of the file's state: every failure above returns with the
    // target uncommitted.
    if (const std::error_code error = file.Commit())
        return SystemErrorText(error);
    return {};
}

}  // namespace quillmark
