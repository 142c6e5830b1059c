// The rows of a colour management resource's description for an ICC profile
// it carries: the profile header and the entries of its tag table, with the
// names of the ICC signatures and of the registered private tags.

#include "descriptions/content/ColorResourceText.h"

#include "decoder/ConcatText.h"
#include "descriptions/PropertyMarker.h"

namespace quillmark {

namespace {

using enum TextVariable;

// Each name brings its own ": ", so it is meant to stand directly after the label.
constexpr TextValueName kDeviceClasses[] = {
    {"scnr", ": Input device profile"},  {"mntr", ": Display device profile"},
    {"prtr", ": Output device profile"}, {"link", ": DeviceLink profile"},
    {"spac", ": ColorSpace Conversion profile"}, {"abst", ": Abstract profile"},
    {"nmcl", ": Named color profile"},
};
// ICC pads signatures to four bytes with blanks; the key "SGI" is written without that padding.
constexpr TextValueName kPlatforms[] = {
    {"APPL", ": Apple Computer, Inc."}, {"MSFT", ": Microsoft Corporation"},
    {"SGI", ": Silicon Graphics, Inc."}, {"SUNW", ": Sun Microsystems, Inc."},
};
// Keyed by number, not by signature, with text variables in place of literals, so the wording
// comes from the description's texts.
constexpr ValueName kMediaAttributes[] = {
    {1, txtReflective}, {2, txtTransparency}, {3, txtGlossy}, {4, txtMatte},
    {5, txtMediaPolarityPositive}, {6, txtMediaPolarityNegative}, {7, txtColorMedia}, {8, txtBlackWhite},
};
// 0 is a regular intent here, not a sign of a missing value.
constexpr ValueName kRenderingIntents[] = {
    {0, ": Perceptual"}, {1, ": Media-Relative Colorimetric"}, {2, ": Saturation"}, {3, ": ICC-Absolute Colorimetric"}};

// Each name ends in an open parenthesis that SignatureLine closes after the value, so a new row
// needs the same ending. Keys shorter than four characters, such as "XYZ" or "sig", are written
// without the padding blanks.
constexpr TextValueName kTagTypes[] = {
    {"chrm", ": chromaticityType ("},  {"clro", ": colorantOrderType ("},   {"clrt", ": colorantTypeType ("},
    {"crdi", ": crdInfoType ("},       {"curv", ": curveType ("},           {"data", ": dataType ("},
    {"dtim", ": dateTimeType ("},      {"devs", ": deviceSettingsType ("},  {"mft2", ": lut16Type ("},
    {"mft1", ": lut8Type ("},          {"mAB", ": lutAToBType ("},          {"mBA", ": lutBToAType ("},
    {"meas", ": measurementType ("},   {"mluc", ": multiLocalizedUnicodeType ("},
    {"mpet", ": multiProcessElementsType ("}, {"ncol", ": namedColorType ("}, {"ncl2", ": namedColor2Type ("},
    {"para", ": parametricCurveType ("}, {"pseq", ": profileSequenceDescType ("},
    {"psid", ": profileSequenceIdentifierType ("}, {"rcs2", ": responseCurveSet16Type ("},
    {"sf32", ": s15Fixed16ArrayType ("}, {"scrn", ": screeningType ("},   {"sig", ": signatureType ("},
    {"desc", ": textDescriptionType ("}, {"text", ": textType ("},        {"uf32", ": u16Fixed16ArrayType ("},
    {"bfd", ": ucrbgType ("},          {"ui16", ": uInt16ArrayType ("},     {"ui32", ": uInt32ArrayType ("},
    {"ui64", ": uInt64ArrayType ("},   {"ui08", ": uInt8ArrayType ("},      {"vcgt", ": Video Card Gamma Table ("},
    {"view", ": viewingConditionsType ("}, {"XYZ", ": XYZType ("},
};
// Stops the build when a row is added or lost without changing the number. It does not notice a
// misspelt or doubled key.
static_assert(std::size(kTagTypes) == 35);

// Kept apart from the type table because the same signature can occur in both with different
// meanings: "chrm" is chromaticityTag here and chromaticityType there. TagSignature searches only
// this table for the public names.
constexpr TextValueName kTagSignatures[] = {
    {"A2B0", ": AToB0Tag ("},          {"A2B1", ": AToB1Tag ("},            {"A2B2", ": AToB2TAG ("},
    {"bXYZ", ": blueMatrixColumnTag ("}, {"bTRC", ": blueTRCTag ("},        {"B2A0", ": BToA0Tag ("},
    {"B2A1", ": BToA1Tag ("},          {"B2A2", ": BToA2Tag ("},            {"calt", ": calibrationDateTimeTag ("},
    {"targ", ": charTargetTag ("},     {"chad", ": chromaticAdaptationTag ("}, {"chrm", ": chromaticityTag ("},
    {"clro", ": colorantOrderTag ("},  {"clrt", ": colorantTableTag ("},    {"clot", ": colorantTableOutTag ("},
    {"cprt", ": copyrightTag ("},      {"dmnd", ": deviceMfgDescTag ("},    {"dmdd", ": deviceModelDescTag ("},
    {"gamt", ": gamutTag ("},          {"kTRC", ": grayTRCTag ("},          {"gXYZ", ": greenMatrixColumnTag ("},
    {"gTRC", ": greenTRCTag ("},       {"lumi", ": luminanceTag ("},        {"meas", ": measurementTag ("},
    {"bkpt", ": mediaBlackPointTag ("}, {"wtpt", ": mediaWhitePointTag ("}, {"ncl2", ": namedColor2Tag ("},
    {"resp", ": outputResponseTag ("}, {"pre0", ": preview0Tag ("},         {"pre1", ": preview1Tag ("},
    {"pre2", ": preview2Tag ("},       {"desc", ": profileDescriptionTag ("}, {"pseq", ": profileSequenceDescTag ("},
    {"rXYZ", ": redMatrixColumnTag ("}, {"rTRC", ": redTRCTag ("},          {"tech", ": technologyTag ("},
    {"vued", ": viewingCondDescTag ("}, {"view", ": viewingConditionsTag ("},
};
// The count has to change together with the table, as for the tag types.
static_assert(std::size(kTagSignatures) == 38);

// Private tags by their registered owner: keys and ranges "A-B" (ordinal
// order, both bounds included), separated by blanks.
struct PrivateTags {
    // Has the same form as the names in the tables above: ": " at the start and " (" at the end,
    // ready for SignatureLine.
    std::string_view name;
    // Exactly one blank between keys and none at either end: a doubled blank would yield an empty
    // key, which equals an empty signature.
    std::string_view keys;
};
// TagSignature takes the first row that holds the signature, so the order would matter if two
// owners listed the same key. Case counts: "DevD" belongs to the GretagMacbeth row, "DEVD" to the
// Monaco Systems row.
constexpr PrivateTags kPrivateTags[] = {
    {": Adobe Systems private tag (", "ADBE AS00-AS99"},
    {": AGFA private tag (", "AGPT"},
    {": Amiable Technologies private tag (", "AM00-AM99"},
    {": Apple Computer private tag (",
     "appl AA00-AA99 aarg aagg aabg cust dscm mmod name ncpi ndin psvm trc vcgt vpta vptb vptg vptp vptw"},
    {": BARCO private tag (", "BDS BKAL"},
    {": Canon ColorGear private tag (", "CCMS"},
    {": Canon ColorGear Lite private tag (", "UCCM"},
    {": Canon private tag (", "ucG0-ucG3 ucmD ucmF ucmI ucmM ucmP ucmT ucmV"},
    {": Color Solutions private tag (", "EULA MOST MOGT"},
    {": CreoScitex private tag (", "SC00-SC99 SCIT"},
    {": Creo private tag (", "ccpd ccps ccpx"},
    {": Dainippon private tag (", "SP00-SP99"},
    {": Dry Creek Photo private tag (", "DCPd"},
    {": Electronics for Imaging private tag (", "efia-efiz efi0-efi9"},
    {": Esko Graphics private tag (", "EGBD"},
    {": Fuji Film private tag (", "FF FEI0-FEI9 FEIA-FEIZ FEIa-FEIz oprf"},
    {": Fuji Xerox private tag (", "FX00-FX99 fx00-fx99"},
    {": Global Graphics Harlequin private tag (", "HCMM"},
    {": Vandrel Argyll private tag (", "argl"},
    {": GretagMacbeth LogoSync private tag (", "LgoS"},
    {": GretagMacbeth private tag (", "CIED DevD Pmtr gmps"},
    {": Heidelberger Druckmaschinen private tag (",
     "HDM HD00-HD99 hd00-hd99 blge clrd hald half mecn medd medt meop plmd plmt prsd prst tact"},
    {": Hewlett Packard private tag (", "lcms HP00-HP99"},
    {": IMATION private tag (", "imn0-imn9 imnA-imnZ imna-imnz"},
    {": Kodak private tag (", "KCMS K000-K199 KCFX KCGX KCRX KCSX Klvp cvd dimd fprn icsp illd lmvd tnam tprt"},
    {": Konica Minolta private tag (", "MCML iTRC kc01-kc10 km01-km10"},
    {": Left Dacota private tag (", "LDST LNCP LSET LSRC"},
    {": Monaco Systems private tag (", "DEVD DEVS"},
    {": Mutoh private tag (", "SIGN"},
    {": Onyx Graphics private tag (", "ONX0-ONX9 ONXA-ONXZ ONXa-ONXz"},
    {": Phase One private tag (", "P1MX P1PT"},
    {": Polaroid private tag (", "POL0-POL9 POLA-POLZ POLa-POLz"},
    {": Osterbrink Multitools private tag (", "RGMS"},
    {": Sample ICC private tag (", "SICC"},
    {": Seiko Epson private tag (", "EP00-EP09"},
    {": Sharp private tag (", "SH00-SH99"},
    {": Studion Soft Industries private tag (", "Kmod SAMd SAMi SAMo"},
    {": Sun Microsystems private tag (", "ichd iche lias ltag ntag play sf64 si08 si16 si32"},
    {": The imaging factory private tag (", "32BT TF00-TF99"},
    {": Typemaker private tag (", "tmkr"},
    {": YxyMaster private tag (", "cbr8"},
    {": Zoran private tag (", "zc00 ZC00-ZC99"},
};
// Guards the number of owners only; the keys within a row are not counted.
static_assert(std::size(kPrivateTags) == 42);

// Cuts one key after another off the front of the list and compares it with the signature. Only
// views are moved, so nothing is copied. An empty list holds no signature.
bool HoldsSignature(std::string_view keys, std::string_view signature)
{
    while (!keys.empty()) {
        const std::size_t end = keys.find(' ');
        // For the last key no blank is found, and substr with npos takes all that is left.
        const std::string_view key = keys.substr(0, end);
        // The test for npos is needed to end the loop: npos + 1 wraps to 0, which would hand back
        // the whole remainder and read the last key again and again.
        keys = end == std::string_view::npos ? std::string_view{} : keys.substr(end + 1);
        // A dash makes a key a range, so a signature that itself contains a dash cannot be listed
        // as a single key.
        if (const std::size_t dash = key.find('-'); dash != std::string_view::npos) {
            if (key.substr(0, dash) <= signature && signature <= key.substr(dash + 1))
                return true;
        } else if (key == signature) {
            return true;
        }
    }
    return false;
}

// The signature line: the label, the name (which ends in " ("), the value, ")".
void SignatureLine(CmrWalk& w, TextVariable label, std::string_view name, const ElementValue& value)
{
    // No colon is added here because the name starts with one. For "desc" as a tag, the text is ":
    // profileDescriptionTag (", then the value, then the closing parenthesis.
    w.Line(w.Text(label), ConcatText({name, w.ValueString(value), ")"}));
}

// Looks in the public ICC tags first, then among the private owners, and reports the signature as
// unknown last. Each hit returns at once, so one element gives one outcome.
void TagSignature(CmrWalk& w, const ElementValue& value)
{
    // Held in a local string because both searches use it and HoldsSignature takes a view of it.
    const std::string signature = value.AsString();
    if (const TextValueName* name = FindTextValueName(kTagSignatures, signature)) {
        SignatureLine(w, txtTagSignature, name->text.Compose(w.c.texts), value);
        return;
    }
    // Reached only when the public table has no entry, so a public name takes precedence over a
    // private key of the same spelling.
    for (const PrivateTags& row : kPrivateTags) {
        if (HoldsSignature(row.keys, signature)) {
            // The owner's name is a plain literal and goes in as it is, whereas the public names
            // are first composed from the texts.
            SignatureLine(w, txtTagSignature, row.name, value);
            return;
        }
    }
    // The third argument is given explicitly here, while TagType leaves it at its default; keep
    // that difference when changing either call.
    w.Unknown(txtTagSignature, value, false);
}

// Only the ICC type table is searched; the private owners are keyed by tag signature and are not
// consulted for types.
void TagType(CmrWalk& w, const ElementValue& value)
{
    if (const TextValueName* name = FindTextValueName(kTagTypes, value.AsString()))
        SignatureLine(w, txtTagType, name->text.Compose(w.c.texts), value);
    else
        w.Unknown(txtTagType, value);
}


// The name tables are template arguments of NamedRow, so they must remain constants with static
// storage and cannot become locals. The two tag elements have handlers of their own, since their
// value goes in parentheses after the name and a tag signature needs a second search among the
// private owners.
constexpr CmrRule kRules[] = {
    {"ICCHProfileSize", CountRow<txtICCProfileSize>},
    {"ICCHPrefCMMType", QuotedRow<txtPreferredCMMType>},
    {"ICCHVersion", PlainRow<txtProfileVersionNumber>},
    {"ICCHDevClass", NamedRow<txtProfileDeviceClass, kDeviceClasses>},
    {"ICCHCSD", QuotedRow<txtColorSpaceOfData>},
    {"ICCHPCS", QuotedRow<txtProfileConnectionSpacePCS>},
    {"ICCHDateTime", PlainRow<txtCreationDateAndTimeThis>},
    {"ICCHFileSig", QuotedRow<txtFileSignature>},
    {"ICCHPlatform", NamedRow<txtPrimaryPlatform, kPlatforms>},
    {"ICCHEmbedProfile", FlagRow<txtEmbeddedProfile>},
    {"ICCHNoIndepUse", FlagRow<txtProfileCannotBeUsedIndependently>},
    {"ICCHDevManu", QuotedRow<txtDeviceManufacturer>},
    {"ICCHDevModel", QuotedRow<txtDeviceModel>},
    {"ICCHMediaAttr", NamedRow<txtDeviceMediaAttributes, kMediaAttributes>},
    {"ICCHRendIntent", NamedRow<txtRenderingIntent2, kRenderingIntents>},
    {"ICCHIlluField", PlainRow<txtPCSIlluminant>},
    {"ICCHCreator", QuotedRow<txtCreator>},
    {"ICCHMD5ID", HexRow<txtProfileIDMD5>},
    {"ICCTagSig", TagSignature},
    {"ICCTagType", TagType},
};

}  // namespace

// Hands out a view of the static table, which the caller may keep for as long as the program runs.
std::span<const CmrRule> IccProfileRules() { return kRules; }

}  // namespace quillmark
