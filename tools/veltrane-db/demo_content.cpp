// The demo's records: components for zlib's stream, gzip header, dictionary and
// file functions, a COM-style compressor interface and the utility functions.
// Texts take the forms pre-generation expects: normalised structure
// definitions, two-word parameters in the C declarations, known member modes.
#include "demo_content.h"

#include <vector>

#include "demo_helpers.h"

namespace vt::dbtool::demo {
namespace {

// Shared by TZStream's FlushMode property, the Flush parameter of Deflate() and Inflate() and
// TGzFile's Flush(); each pair is a flag name and its help text.
const std::vector<FlagSpec> kFlushFlags = {
    {"Z_NO_FLUSH", "Lets the library decide how much to accumulate before producing output."},
    {"Z_PARTIAL_FLUSH", "Flushes pending output without aligning it to a byte boundary."},
    {"Z_SYNC_FLUSH", "Flushes all pending output and aligns it on a byte boundary."},
    {"Z_FULL_FLUSH", "Flushes like Z_SYNC_FLUSH and resets the compression state."},
    {"Z_FINISH", "Processes the remaining input and completes the stream."},
    {"Z_BLOCK", "Stops at the next deflate block boundary."},
};

// The flags of the ErrorCode parameter of every event ErrorEvent builds, OnStreamError and
// OnHeaderError, so both events document the same error values.
const std::vector<FlagSpec> kErrorCodeFlags = {
    {"Z_STREAM_ERROR", "The stream state was inconsistent."},
    {"Z_DATA_ERROR", "The input data was corrupted."},
    {"Z_MEM_ERROR", "There was not enough memory."},
    {"Z_BUF_ERROR", "No progress was possible."},
};

// The stream parameter of zlib's stream functions: the component passes its own structure.
ParamSpec StreamParam(const std::string& structureName) {
    // The last value is the expression the component passes for strm: for "z_stream" it is
    // "&fz_stream", the address of the member that AddZStream's property expressions reach through
    // "fz_stream.".
    return {"strm", "z_streamp", "strm", "z_streamp", "The z_stream structure of the component.", {},
            "&f" + structureName};
}

// A stream parameter that names another component (a TZStream).
ParamSpec StreamComponentParam(const std::string& suffix) {
    // For methods that take their stream from a separate component: the wrapper's parameter is a
    // TZStream of the same suffix, so TGzHeaderList2's methods take a TZStream2*, while the C
    // parameter stays strm of type z_streamp.
    return {"Stream", "TZStream" + suffix + "*", "strm", "z_streamp",
            "The TZStream component whose stream is used.", {}, "", "NULL"};
}

// For "TZStreamErrorEvent" this gives "typedef void __fastcall (__closure
// *TZStreamErrorEvent)(TObject* Sender, int ErrorCode);". ErrorEvent and ZLibCode both build their
// text here, so an event record's definition and the typedef in the sub-project header match.
std::string ErrorEventDefn(const std::string& type) {
    return "typedef void __fastcall (__closure *" + type + ")(TObject* Sender, int ErrorCode);";
}
// Kept in constants for the same reason as ErrorEventDefn: the OnStreamEnd and OnProgress records
// and ZLibCode's header text use one string each.
const std::string kStreamEndDefn =
    "typedef void __fastcall (__closure *TZStreamEndEvent)(TObject* Sender, dword TotalOut);";
const std::string kProgressDefn =
    "typedef void __fastcall (__closure *TZProgressEvent)(TObject* Sender, dword BytesDone, dword BytesTotal);";
// Shared by TZCompressor's method records and by IZCompressor in ZLibCode's header text, so both
// hold the same declaration.
const std::string kCompressDefn =
    "virtual HRESULT STDMETHODCALLTYPE Compress(BYTE* pSource, DWORD cbSource, BYTE* pDest, DWORD* pcbDest);";
const std::string kDecompressDefn =
    "virtual HRESULT STDMETHODCALLTYPE Decompress(BYTE* pSource, DWORD cbSource, BYTE* pDest, DWORD* pcbDest);";

// Both parameters give the same name and type on the wrapper and C sides; only ErrorCode carries
// flags, the zlib error codes.
ClosureSpec ErrorEvent(const std::string& name, const std::string& type) {
    return {name, type, "Custom", ErrorEventDefn(type),
            "The " + name + " event is triggered when a zlib call fails.",
            {{"Sender", "TObject*", "Sender", "TObject*", "The component that raised the event."},
             {"ErrorCode", "int", "ErrorCode", "int", "The zlib error code.", kErrorCodeFlags}}};
}

// suffix is "" in the first round of AddZLibObjects and "2", "3" and so on after, so every object
// name is distinct. The property expressions begin "fz_stream.", "f" before the structure name,
// the same form StreamParam builds.
ObjectRef AddZStream(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TZStream" + suffix;
    ObjectRef obj = b.AddObject({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "Wrapper"},
        {"Object_Description", "The " + o + " component compresses and decompresses data in memory "
                               "with zlib's deflate and inflate streams."},
        // zlib's z_stream with its member types as the member type table names them
        // (uInt and uLong are 32-bit DWORDs), so its properties are translated.
        {"Structure_Defn", "struct z_stream {\nBytef* next_in;\nDWORD avail_in;\nDWORD total_in;\n"
                           "Bytef* next_out;\nDWORD avail_out;\nDWORD total_out;\nLPSTR msg;\n"
                           "DWORD data_type;\nDWORD adler;\nDWORD reserved;\n};"},
        {"Structure_Name", "z_stream"},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"See_Also", "TGzHeaderList\nTZDictionary\nTZStream::Level"},
    });
    // The byte pointers have no translation and are reported.
    const std::string s = "fz_stream.";
    // Each MemberProperty call gives the wrapper's name and type, then the z_stream member and its
    // type as Structure_Defn declares it, then the expression that reaches the member; a trailing
    // "readonly" marks the totals, Msg and Adler.
    b.AddProperty(obj, MemberProperty("NextIn", "Bytef*", "next_in", "Bytef*", s + "next_in",
                                      "The next input byte."));
    b.AddProperty(obj, MemberProperty("NextOut", "Bytef*", "next_out", "Bytef*", s + "next_out",
                                      "Where the next output byte goes."));
    b.AddProperty(obj, MemberProperty("AvailIn", "dword", "avail_in", "DWORD", s + "avail_in",
                                      "The number of bytes available at the input."));
    b.AddProperty(obj, MemberProperty("TotalIn", "dword", "total_in", "DWORD", s + "total_in",
                                      "The total number of input bytes read so far.", "readonly"));
    b.AddProperty(obj, MemberProperty("AvailOut", "dword", "avail_out", "DWORD", s + "avail_out",
                                      "The free space remaining at the output."));
    b.AddProperty(obj, MemberProperty("TotalOut", "dword", "total_out", "DWORD", s + "total_out",
                                      "The total number of bytes output so far.", "readonly"));
    b.AddProperty(obj, MemberProperty("Msg", "AnsiString", "msg", "LPSTR", s + "msg",
                                      "The last error message, or NULL when there was none.", "readonly"));
    b.AddProperty(obj, MemberProperty("Adler", "dword", "adler", "DWORD", s + "adler",
                                      "The Adler-32 or CRC-32 value of the uncompressed data.", "readonly"));
    // The reference is kept so the three flags can be attached; Strategy and FlushMode follow the
    // same pattern.
    PropertyRef dataType = b.AddProperty(
        obj, MemberProperty("DataType", "dword", "data_type", "DWORD", s + "data_type",
                            "The best guess about the data type: binary or text."));
    AddFlags(b, dataType, {{"Z_BINARY", "The data looks binary."},
                           {"Z_TEXT", "The data looks like text."},
                           {"Z_UNKNOWN", "The data type is not known.", true}});
    // Level has no structure member, since zlib takes the level as an argument, so it is a plain
    // property whose default text is -1, zlib's default level.
    b.AddProperty(obj, CustomProperty("Level", "long", "The compression level, 0 to 9, or -1 for the default.",
                                      "default=-1"));
    PropertyRef strategy = b.AddProperty(
        obj, CustomProperty("Strategy", "dword", "The compression strategy.", "default=0"));
    AddFlags(b, strategy, {{"Z_FILTERED", "For data produced by a filter or predictor."},
                           {"Z_HUFFMAN_ONLY", "Huffman encoding only, no string matching."},
                           {"Z_RLE", "Limits match distances to one (run-length encoding)."},
                           {"Z_FIXED", "Prevents the use of dynamic Huffman codes."}});
    // FlushMode's reference is needed twice: for its own flags and, through flush.property, for
    // InflateFlushMode's duplicate link.
    PropertyRef flush = b.AddProperty(
        obj, CustomProperty("FlushMode", "dword", "How Deflate() flushes its output.", "default=0"));
    AddFlags(b, flush, kFlushFlags);
    // InflateFlushMode gets no flags of its own: Duplicate_Flags names FlushMode and
    // Duplicate_Flags_Index holds its property reference, so it must be added after FlushMode.
    // Inserting at the end keeps CustomProperty's fields first.
    FieldValues inflateFlush = CustomProperty("InflateFlushMode", "dword", "How Inflate() flushes its output.",
                                              "default=0");
    inflateFlush.insert(inflateFlush.end(), {{"Duplicate_Flags", "FlushMode"},
                                             {"Duplicate_Flags_Index", flush.property}});
    b.AddProperty(obj, inflateFlush);

    // One strm, level and flush parameter serve every stream method that takes them, so their
    // texts stay identical across DeflateInit, Deflate, Inflate and the rest.
    const ParamSpec strm = StreamParam("z_stream");
    const ParamSpec level = {"Level", "long", "level", "int", "The compression level, 0 to 9."};
    const ParamSpec flushParam = {"Flush", "long", "flush", "int", "How to flush the output.", kFlushFlags};
    // The text after the parameters lists the return values taken as success, one per line;
    // DeflateInit links to the OnAlloc callback added further down.
    AddMethod(b, obj, {"DeflateInit", "bool", "Generated", "int ZEXPORT deflateInit(z_streamp strm, int level);",
                       "The DeflateInit() method prepares the stream for compression.", {strm, level},
                       "Z_OK", {{"Callback_Link_Name", "OnAlloc"}}});
    // Deflate accepts Z_STREAM_END as well as Z_OK; Z_BUF_ERROR is tied to OnBufferFull, whose
    // closure type takes only Sender.
    AddMethod(b, obj, {"Deflate", "bool", "Generated", "int ZEXPORT deflate(z_streamp strm, int flush);",
                       "The Deflate() method compresses as much data as possible.", {strm, flushParam},
                       "Z_OK\nZ_STREAM_END",
                       // The events of particular errors are called with the component alone.
                       {{"Linked_Errors", "Z_BUF_ERROR"}, {"Linked_Events", "OnBufferFull"}}});
    // DeflateParams, DeflateEnd, InflateInit and InflateEnd give no success text; Strategy is
    // declared inline, as no other method shares it.
    AddMethod(b, obj, {"DeflateParams", "bool", "Generated",
                       "int ZEXPORT deflateParams(z_streamp strm, int level, int strategy);",
                       "The DeflateParams() method changes the level and strategy mid-stream.",
                       {strm, level, {"Strategy", "long", "strategy", "int", "The compression strategy."}}});
    AddMethod(b, obj, {"DeflateEnd", "bool", "Generated", "int ZEXPORT deflateEnd(z_streamp strm);",
                       "The DeflateEnd() method frees the compression state.", {strm}});
    AddMethod(b, obj, {"InflateInit", "bool", "Generated", "int ZEXPORT inflateInit(z_streamp strm);",
                       "The InflateInit() method prepares the stream for decompression.", {strm}});
    AddMethod(b, obj, {"Inflate", "bool", "Generated", "int ZEXPORT inflate(z_streamp strm, int flush);",
                       "The Inflate() method decompresses as much data as possible.", {strm, flushParam},
                       "Z_OK\nZ_STREAM_END"});
    AddMethod(b, obj, {"InflateEnd", "bool", "Generated", "int ZEXPORT inflateEnd(z_streamp strm);",
                       "The InflateEnd() method frees the decompression state.", {strm}});
    // A Custom method with an empty C declaration: its header line and body are given whole. The
    // body ends both the compression and the decompression state on fz_stream before Clear(),
    // since the component may hold either.
    AddMethod(b, obj, {"Reset", "void", "Custom", "",
                       "The Reset() method ends any stream and clears the structure.", {}, "",
                       {{"H_Definition", "void __fastcall Reset();"},
                        {"CPP_Code", "void __fastcall " + o + "::Reset()\n{\ndeflateEnd(&fz_stream);\n"
                                     "inflateEnd(&fz_stream);\nClear();\n}\n"}}});

    AddEvent(b, obj, ErrorEvent("OnStreamError", "TZStreamErrorEvent"));
    // ZLV_Event is declared in ProjectDefns, not in ZLibCode, so this event relies on
    // ZLibVCL_Defns.H, which the sub-project's defns header includes.
    AddEvent(b, obj, {"OnBufferFull", "ZLV_Event", "Custom",
                      "typedef void __fastcall (__closure *ZLV_Event)(TObject* Sender);",
                      "The OnBufferFull event is triggered when Deflate() could not go on for want of output space.",
                      {{"Sender", "TObject*", "Sender", "TObject*", "The component."}}});
    AddEvent(b, obj, {"OnStreamEnd", "TZStreamEndEvent", "Custom", kStreamEndDefn,
                      "The OnStreamEnd event is triggered when the end of the stream is reached.",
                      {{"Sender", "TObject*", "Sender", "TObject*", "The component."},
                       {"TotalOut", "dword", "TotalOut", "dword", "The total number of bytes output."}}});
    // The callback DeflateInit names; unlike the events it returns a value, the allocated memory,
    // as its typedef shows.
    AddCallback(b, obj, {"OnAlloc", "TZAllocCallback", "Custom",
                         "typedef void* __fastcall (__closure *TZAllocCallback)(TObject* Sender, dword Items, "
                         "dword Size);",
                         "The OnAlloc callback allocates memory for the stream's internal state.",
                         {{"Sender", "TObject*", "Sender", "TObject*", "The component."},
                          {"Items", "dword", "Items", "dword", "The number of items to allocate."},
                          {"Size", "dword", "Size", "dword", "The size of one item."}}});
    // Address carries one flag, Z_NULL, for the case with nothing to release.
    AddCallback(b, obj, {"OnFree", "TZFreeCallback", "Custom",
                         "typedef void __fastcall (__closure *TZFreeCallback)(TObject* Sender, void* Address);",
                         "The OnFree callback releases memory that OnAlloc allocated.",
                         {{"Sender", "TObject*", "Sender", "TObject*", "The component."},
                          {"Address", "void*", "Address", "void*", "The memory to release.",
                           {{"Z_NULL", "Nothing to release; the callback returns at once."}}}}});
    // Plain member variables with no property over them.
    b.AddVariable(obj, {{"Variable_Name", "fWindowBits"}, {"Variable_Type", "int"}});
    b.AddVariable(obj, {{"Variable_Name", "fMemLevel"}, {"Variable_Type", "int"}});
    return obj;
}

// A MultiWrapper over an array of gz_header structures: every property expression indexes
// fgz_header with pArrayIndex.
ObjectRef AddGzHeaderList(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TGzHeaderList" + suffix;
    ObjectRef obj = b.AddObject({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "MultiWrapper"},
        {"Object_Description", "The " + o + " component holds the gzip headers of a multi-member file."},
        {"Structure_Defn", "struct gz_header {\nDWORD text;\nDWORD time;\nDWORD xflags;\nDWORD os;\n"
                           "Bytef* extra;\nDWORD extra_len;\nDWORD extra_max;\nBytef* name;\n"
                           "DWORD name_max;\nBytef* comment;\nDWORD comm_max;\nDWORD hcrc;\nDWORD done;\n};"},
        {"Structure_Name", "gz_header"},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"See_Also", "TZStream"},
    });
    const std::string s = "fgz_header[pArrayIndex].";
    b.AddProperty(obj, MemberProperty("Text", "dword", "text", "DWORD", s + "text",
                                      "True when the file is probably text."));
    b.AddProperty(obj, MemberProperty("Time", "dword", "time", "DWORD", s + "time",
                                      "The modification time of the compressed file."));
    b.AddProperty(obj, MemberProperty("Os", "dword", "os", "DWORD", s + "os",
                                      "The operating system on which the file was compressed."));
    b.AddProperty(obj, MemberProperty("ExtraLen", "dword", "extra_len", "DWORD", s + "extra_len",
                                      "The length of the extra field."));
    b.AddProperty(obj, MemberProperty("Extra", "Bytef*", "extra", "Bytef*", s + "extra",
                                      "The extra field, or Z_NULL when there is none."));
    b.AddProperty(obj, MemberProperty("ExtraMax", "dword", "extra_max", "DWORD", s + "extra_max",
                                      "The space at Extra."));
    b.AddProperty(obj, MemberProperty("Name", "Bytef*", "name", "Bytef*", s + "name",
                                      "The zero-terminated file name, or Z_NULL."));
    b.AddProperty(obj, MemberProperty("NameMax", "dword", "name_max", "DWORD", s + "name_max",
                                      "The space at Name."));
    b.AddProperty(obj, MemberProperty("Comment", "Bytef*", "comment", "Bytef*", s + "comment",
                                      "The zero-terminated comment, or Z_NULL."));
    b.AddProperty(obj, MemberProperty("CommMax", "dword", "comm_max", "DWORD", s + "comm_max",
                                      "The space at Comment."));
    b.AddProperty(obj, MemberProperty("Hcrc", "dword", "hcrc", "DWORD", s + "hcrc",
                                      "True when the header has a CRC."));
    // The flag names are the GZ_XFL_ constants that ZLibCode defines in the sub-project header.
    PropertyRef xflags = b.AddProperty(obj, MemberProperty("XFlags", "dword", "xflags", "DWORD", s + "xflags",
                                                           "The extra flags that the compressor set."));
    AddFlags(b, xflags, {{"GZ_XFL_SLOWEST", "The compressor used maximum compression, the slowest algorithm."},
                         {"GZ_XFL_FASTEST", "The compressor used the fastest algorithm."}});
    b.AddProperty(obj, MemberProperty("Done", "dword", "done", "DWORD", s + "done",
                                      "True when the header has been read completely.", "readonly"));
    // Unlike the properties, head always passes the first header, &fgz_header[0], whatever index
    // the properties use.
    const ParamSpec head = {"head", "gz_headerp", "head", "gz_headerp", "The header of the component.", {},
                            "&fgz_header[0]"};
    // Both header methods take their stream from a TZStream component of the same suffix, not from
    // a structure of this component.
    AddMethod(b, obj, {"InflateGetHeader", "bool", "Generated",
                       "int ZEXPORT inflateGetHeader(z_streamp strm, gz_headerp head);",
                       "The InflateGetHeader() method has the stream fill in the header as it is read.",
                       {StreamComponentParam(suffix), head}});
    AddMethod(b, obj, {"DeflateSetHeader", "bool", "Generated",
                       "int ZEXPORT deflateSetHeader(z_streamp strm, gz_headerp head);",
                       "The DeflateSetHeader() method gives the stream the header to write.",
                       {StreamComponentParam(suffix), head}});
    AddEvent(b, obj, ErrorEvent("OnHeaderError", "TZHeaderErrorEvent"));
    return obj;
}

// A DynamicWrapper over a variable-length block: z_dictionary ends in a one-byte array that the
// dictionary bytes run past, and the component reaches it through the pointer fz_dictionary, hence
// "->" in every expression.
ObjectRef AddZDictionary(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TZDictionary" + suffix;
    ObjectRef obj = b.AddObject({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "DynamicWrapper"},
        {"Object_Description", "The " + o + " component holds a preset dictionary of any length."},
        {"Structure_Defn", "struct z_dictionary {\nDWORD dwSize;\nDWORD dictLength;\nDWORD adler;\n"
                           "Bytef dictionary[1];\n};"},
        {"Structure_Name", "z_dictionary"},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"See_Also", "TZStream"},
    });
    const std::string s = "fz_dictionary->";
    b.AddProperty(obj, MemberProperty("DictLength", "dword", "dictLength", "DWORD", s + "dictLength",
                                      "The number of bytes in the dictionary."));
    b.AddProperty(obj, MemberProperty("Adler", "dword", "adler", "DWORD", s + "adler",
                                      "The Adler-32 value of the dictionary.", "readonly"));
    // The bytes follow the structure; the methods reach them, no property does.
    FieldValues bytes = MemberProperty("Dictionary", "Bytef", "dictionary[1]", "Bytef", s + "dictionary",
                                       "The first byte of the dictionary.");
    bytes.emplace_back("Do_Not_Generate", true);
    b.AddProperty(obj, bytes);
    // Both parameters pass the structure's own fields, fz_dictionary->dictionary and
    // fz_dictionary->dictLength; the length is uInt, the type in zlib's declarations, not the
    // DWORD of Structure_Defn.
    const ParamSpec dictionary = {"dictionary", "Bytef*", "dictionary", "Bytef*", "The dictionary bytes.", {},
                                  "fz_dictionary->dictionary"};
    const ParamSpec length = {"dictLength", "uInt", "dictLength", "uInt", "The dictionary's length.", {},
                              "fz_dictionary->dictLength"};
    AddMethod(b, obj, {"DeflateSetDictionary", "bool", "Generated",
                       "int ZEXPORT deflateSetDictionary(z_streamp strm, Bytef* dictionary, uInt dictLength);",
                       "The DeflateSetDictionary() method gives a compression stream the dictionary.",
                       {StreamComponentParam(suffix), dictionary, length}});
    AddMethod(b, obj, {"InflateSetDictionary", "bool", "Generated",
                       "int ZEXPORT inflateSetDictionary(z_streamp strm, Bytef* dictionary, uInt dictLength);",
                       "The InflateSetDictionary() method gives a decompression stream the dictionary.",
                       {StreamComponentParam(suffix), dictionary, length}});
    return obj;
}

// An Interface object with no structure: Interface_Type names LPZCOMPRESSOR, the pointer typedef
// ZLibCode declares after IZCompressor. Its methods return HRESULTs, so S_OK is their success
// value.
ObjectRef AddZCompressor(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TZCompressor" + suffix;
    ObjectRef obj = b.AddObject({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "Interface"},
        {"Object_Description", "The " + o + " component wraps the IZCompressor COM interface, "
                               "a compression service for whole buffers."},
        {"Interface_Type", "LPZCOMPRESSOR"},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"See_Also", "TZStream"},
    });
    b.AddProperty(obj, CustomProperty("Level", "long", "The compression level the compressor uses.", "default=-1"));
    AddMethod(b, obj, {"Compress", "bool", "Generated", kCompressDefn,
                       "The Compress() method compresses a whole buffer.",
                       {{"Source", "BYTE*", "pSource", "BYTE*", "The data to compress.", {}, "", "NULL"},
                        {"SourceSize", "dword", "cbSource", "DWORD", "The size of the data."},
                        {"Dest", "BYTE*", "pDest", "BYTE*", "The buffer for the result.", {}, "", "NULL"},
                        {"DestSize", "dword*", "pcbDest", "DWORD*", "In: the buffer size. Out: the result size."}},
                       "S_OK"});
    AddMethod(b, obj, {"Decompress", "bool", "Generated", kDecompressDefn,
                       "The Decompress() method restores a buffer that Compress() made.",
                       {{"Source", "BYTE*", "pSource", "BYTE*", "The compressed data.", {}, "", "NULL"},
                        {"SourceSize", "dword", "cbSource", "DWORD", "The size of the compressed data."},
                        {"Dest", "BYTE*", "pDest", "BYTE*", "The buffer for the result.", {}, "", "NULL"},
                        {"DestSize", "dword*", "pcbDest", "DWORD*", "In: the buffer size. Out: the result size."}},
                       "S_OK"});
    AddEvent(b, obj, {"OnProgress", "TZProgressEvent", "Custom", kProgressDefn,
                      "The OnProgress event is triggered while a large buffer is being compressed.",
                      {{"Sender", "TObject*", "Sender", "TObject*", "The component."},
                       {"BytesDone", "dword", "BytesDone", "dword", "The bytes processed so far."},
                       {"BytesTotal", "dword", "BytesTotal", "dword", "The bytes to process in all."}}});
    b.AddVariable(obj, {{"Variable_Name", "fRefCount"}, {"Variable_Type", "dword"}});
    return obj;
}

// A Custom object's constructor and destructor, left open as pre-generation
// leaves them: the source writer adds its own lines and the closing braces.
FieldValues OwnLifetime(const std::string& o, const std::string& constructorLines,
                        const std::string& destructorLines) {
    // For "TGzFile" the constructor code is "__fastcall TGzFile::TGzFile(TComponent* Owner)\n    :
    // TComponent(Owner)\n{\n" followed by the given lines; Ancestor_Params "Owner" is what the
    // constructor hands to TComponent.
    return {{"Constructor_Defn", "__fastcall " + o + "(TComponent* Owner);"},
            {"Constructor_Code", "__fastcall " + o + "::" + o + "(TComponent* Owner)\n    : TComponent(Owner)\n{\n" +
                                     constructorLines},
            {"Constructor_Params", "TComponent* Owner"},
            {"Ancestor_Params", "Owner"},
            {"Destructor_Defn", "virtual __fastcall ~" + o + "();"},
            {"Destructor_Code", "__fastcall " + o + "::~" + o + "()\n{\n" + destructorLines}};
}

// The first list is taken by value, extended with the second in order and returned; AddGzFile and
// AddZLibInfo use it to join an object's fields with OwnLifetime's.
FieldValues With(FieldValues fields, const FieldValues& more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Methods whose result is a count or a checksum, not an error value.
const FieldValues kResultIsNoError = {{"Check_Error_Result", false}};

// The constructor lines set fErrorValue, fHandle and fMode, the last from DefaultMode, which
// Extra_CPP_Variables gives; the destructor closes fHandle only when it is not NULL.
ObjectRef AddGzFile(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TGzFile" + suffix;
    ObjectRef obj = b.AddObject(With({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "Custom"},
        {"Object_Description", "The " + o + " component reads and writes gzip files."},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"Extra_CPP_Variables", "static const char* DefaultMode = \"rb\";"},
        {"See_Also", "TZStream"},
    }, OwnLifetime(o, "fErrorValue = Z_OK;\nfHandle = NULL;\nfMode = DefaultMode;\n",
                   "if (fHandle!=NULL) gzclose(fHandle);\n")));
    // fHandle is the gzFile that Open()'s code stores and that the file parameter passes to Read,
    // Write, Flush and Close.
    b.AddVariable(obj, {{"Variable_Name", "fHandle"}, {"Variable_Type", "gzFile"}});
    b.AddProperty(obj, CustomProperty("FileName", "AnsiString", "The name of the gzip file."));
    b.AddProperty(obj, CustomProperty("Mode", "AnsiString", "The open mode, as for fopen, e.g. \"wb9\"."));
    // The path and mode that Open passes come from fFileName and fMode; Open's code returns
    // whether gzopen gave a handle other than NULL.
    const ParamSpec file = {"file", "gzFile", "file", "gzFile", "The open gzip file.", {}, "fHandle"};
    // gzopen() gives a handle, not an error value: the method is written by hand.
    AddMethod(b, obj, {"Open", "bool", "Custom", "gzFile ZEXPORT gzopen(char* path, char* mode);",
                       "The Open() method opens the gzip file.",
                       {{"path", "char*", "path", "char*", "The file name.", {}, "fFileName.c_str()"},
                        {"mode", "char*", "mode", "char*", "The open mode.", {}, "fMode.c_str()"}},
                       "",
                       {{"Return_Type_Translated", true},
                        {"H_Definition", "bool __fastcall Open();"},
                        {"CPP_Code", "bool __fastcall " + o + "::Open()\n{\nfHandle = gzopen( fFileName.c_str(), "
                                     "fMode.c_str() );\nreturn (fHandle!=NULL);\n}\n"}}});
    // Read and Write return byte counts, so kResultIsNoError turns off the error check of their
    // result and no success text is given; Buffer's C type is voidp for reading and voidpc for
    // writing, as in zlib's declarations.
    AddMethod(b, obj, {"Read", "ULONG", "Generated", "int ZEXPORT gzread(gzFile file, voidp buf, unsigned len);",
                       "The Read() method reads and decompresses up to Length bytes.",
                       {file,
                        {"Buffer", "void*", "buf", "voidp", "Where the data goes.", {}, "", "NULL"},
                        {"Length", "dword", "len", "unsigned", "The most bytes to read."}},
                       "", kResultIsNoError});
    AddMethod(b, obj, {"Write", "ULONG", "Generated",
                       "int ZEXPORT gzwrite(gzFile file, voidpc buf, unsigned len);",
                       "The Write() method compresses and writes Length bytes.",
                       {file,
                        {"Buffer", "void*", "buf", "voidpc", "The data to write.", {}, "", "NULL"},
                        {"Length", "dword", "len", "unsigned", "The number of bytes to write."}},
                       "", kResultIsNoError});
    // Reuses the stream flush values for the mode parameter.
    AddMethod(b, obj, {"Flush", "bool", "Generated", "int ZEXPORT gzflush(gzFile file, int flush);",
                       "The Flush() method flushes pending output to the file.",
                       {file, {"Flush", "long", "flush", "int", "How to flush.", kFlushFlags}}});
    AddMethod(b, obj, {"Close", "bool", "Generated", "int ZEXPORT gzclose(gzFile file);",
                       "The Close() method flushes and closes the file.", {file}});
    return obj;
}

// Version is read-only with nodefault; the constructor lines fill fVersion from zlibVersion() and
// the destructor adds no lines.
ObjectRef AddZLibInfo(SubProjectBuilder& b, const std::string& suffix) {
    const std::string o = "TZLibInfo" + suffix;
    ObjectRef obj = b.AddObject(With({
        {"Object_Name", o},
        {"Object_Ancestor", "TComponent"},
        {"Object_Type", "Custom"},
        {"Object_Description", "The " + o + " component gives the library's version and its checksums."},
        {"H_Include_Files", "#include \"zlib.h\""},
        {"See_Also", "TZStream"},
    }, OwnLifetime(o, "fErrorValue = Z_OK;\nfVersion = zlibVersion();\n", "")));
    b.AddProperty(obj, CustomProperty("Version", "AnsiString", "The version of the zlib library in use.",
                                      "nodefault", "readonly"));
    // Shared by Adler32 and Crc32, which differ only in the running value passed first.
    const ParamSpec buf = {"Buffer", "Bytef*", "buf", "Bytef*", "The data.", {}, "", "NULL"};
    const ParamSpec len = {"Length", "dword", "len", "uInt", "The number of bytes."};
    AddMethod(b, obj, {"Adler32", "ULONG", "Generated", "uLong ZEXPORT adler32(uLong adler, Bytef* buf, uInt len);",
                       "The Adler32() method updates a running Adler-32 checksum.",
                       {{"Adler", "dword", "adler", "uLong", "The checksum so far."}, buf, len}, "",
                       kResultIsNoError});
    AddMethod(b, obj, {"Crc32", "ULONG", "Generated", "uLong ZEXPORT crc32(uLong crc, Bytef* buf, uInt len);",
                       "The Crc32() method updates a running CRC-32.",
                       {{"Crc", "dword", "crc", "uLong", "The CRC so far."}, buf, len}, "", kResultIsNoError});
    // CompressBound returns a size, so it too sets kResultIsNoError.
    AddMethod(b, obj, {"CompressBound", "ULONG", "Generated", "uLong ZEXPORT compressBound(uLong sourceLen);",
                       "The CompressBound() method gives the most bytes that compressing can produce.",
                       {{"SourceLength", "dword", "sourceLen", "uLong", "The size of the data."}}, "",
                       kResultIsNoError});
    // Left out of generation on purpose, so the writers' skipping has a case.
    AddMethod(b, obj, {"CompileFlags", "dword", "Generated", "uLong ZEXPORT zlibCompileFlags(void);",
                       "The CompileFlags() method tells the options the library was compiled with.", {}, "",
                       {{"Do_Not_Generate", true}}});
    return obj;
}

using ObjectMaker = ObjectRef (*)(SubProjectBuilder&, const std::string&);

// This order is the order within each round of AddZLibObjects, and its size, six, is what
// ZLibObjectKinds reports.
const std::vector<ObjectMaker> kObjects = {
    AddZStream, AddGzHeaderList, AddZDictionary, AddZCompressor, AddGzFile, AddZLibInfo,
};

}  // namespace

int ZLibObjectKinds() { return static_cast<int>(kObjects.size()); }

// A count of 0 or less gives one object of each kind. Otherwise objects cycle through the kinds,
// with i / size choosing the suffix: for count 14, objects 0 to 5 are unsuffixed, 6 to 11 end in
// "2", and 12 and 13 are TZStream3 and TGzHeaderList3.
void AddZLibObjects(SubProjectBuilder& b, int count) {
    const int size = ZLibObjectKinds();
    if (count <= 0) count = size;
    for (int i = 0; i < count; ++i) {
        const int round = i / size;
        kObjects[i % size](b, round == 0 ? "" : std::to_string(round + 1));
    }
}

// Keywords are one per line, like the demo's other multi-valued fields.
void AddZLibGlossary(SubProjectBuilder& b) {
    struct Entry {
        const char* reference;
        const char* description;
        const char* keywords;
    };
    const Entry entries[] = {
        {"Deflate", "The compression method of zlib: LZ77 matching followed by Huffman coding.",
         "deflate\ndeflating\ncompression"},
        {"Inflate", "The decompression of deflate data.", "inflate\ninflating\ndecompression"},
        {"Adler-32", "A fast checksum of the uncompressed data, kept in zlib streams.",
         "Adler-32\nadler32\nchecksum"},
        {"CRC-32", "The cyclic redundancy check that gzip files carry.", "CRC-32\ncrc32"},
        {"Preset Dictionary", "Bytes that both ends agree on before compressing, to improve the "
                              "compression of short data.",
         "dictionary\npreset dictionary"},
    };
    for (const Entry& e : entries) {
        b.AddGlossaryEntry({{"Glossary_Reference", e.reference},
                            {"Glossary_Description", e.description},
                            {"Glossary_Keywords", e.keywords}});
    }
}

// Each directory is exampleRoot with "/name" appended; Linked_Files lists form names one per line,
// and ChecksumDemo's list ends with a newline. LevelBench alone is marked Do_Not_Generate.
void AddZLibExamples(SubProjectBuilder& b, const std::string& exampleRoot) {
    b.AddExample({{"Example_Name", "ZPack"},
                  {"Example_Directory", exampleRoot + "/ZPack"},
                  {"Linked_Files", "TMainForm\nTAboutForm"},
                  {"Example_Description", "Compresses and restores a file with TZStream."}});
    b.AddExample({{"Example_Name", "GzView"},
                  {"Example_Directory", exampleRoot + "/GzView"},
                  {"Linked_Files", "TViewForm"},
                  {"Example_Description", "Shows the headers and contents of a gzip file."}});
    b.AddExample({{"Example_Name", "ChecksumDemo"},
                  {"Example_Directory", exampleRoot + "/ChecksumDemo"},
                  {"Linked_Files", "TChecksumForm\nTAboutForm\n"},
                  {"Example_Description", "Computes the Adler-32 and CRC-32 checksums of a file."}});
    b.AddExample({{"Example_Name", "LevelBench"},
                  {"Example_Directory", exampleRoot + "/LevelBench"},
                  {"Linked_Files", "TBenchForm"},
                  {"Example_Description", "Times each compression level; not ready for release."},
                  {"Do_Not_Generate", true}});
}

// One Custom object with no members or lifetime code and one glossary entry; Build gives the
// extras' SubProjects row an empty SubProjectCode.
void FillExtrasSubProject(SubProjectBuilder& b) {
    b.AddObject({{"Object_Name", "TZipArchive"},
                 {"Object_Ancestor", "TComponent"},
                 {"Object_Type", "Custom"},
                 {"Object_Description", "The TZipArchive component will read zip archives."}});
    b.AddGlossaryEntry({{"Glossary_Reference", "Zip Archive"},
                        {"Glossary_Description", "A file holding several compressed files and a directory."},
                        {"Glossary_Keywords", "zip\narchive"}});
}

// Declares dword, which the records use as a type name, the ULQ_ error values and the closure
// types ZLV_Event and ZLV_Error; OnBufferFull's type is ZLV_Event.
std::string ProjectDefns() {
    return "#ifndef ZLibVCL_DefnsH\n#define ZLibVCL_DefnsH\n\n#include <vcl\\vcl.h>\n\n"
           "typedef unsigned long dword;\n\n"
           "#define ULQ_ERROR -1\n#define ULQ_NOTCREATED -2\n#define ULQ_BADPARAMS -3\n\n"
           "typedef void __fastcall (__closure *ZLV_Event)(TObject* Sender);\n"
           "typedef void __fastcall (__closure *ZLV_Error)(TObject* Sender, AnsiString Function, AnsiString Error, "
           "AnsiString Message);\n\n#endif\n";
}

// The three texts fill SubProjectCode in the order defns, functionsH, functionsCPP, which
// AddSubProjectRecord places inside its guards. substr drops the final semicolon of kCompressDefn
// and kDecompressDefn so that " = 0;" declares them pure virtual in IZCompressor.
SubProjectCode ZLibCode() {
    return {ErrorEventDefn("TZStreamErrorEvent") + "\n" + ErrorEventDefn("TZHeaderErrorEvent") + "\n" +
                kStreamEndDefn + "\n" + kProgressDefn + "\n\n"
                "// The extra flags of a gzip header, which zlib.h leaves out.\n"
                "#define GZ_XFL_SLOWEST 2\n#define GZ_XFL_FASTEST 4\n\n"
                "// A preset dictionary of any length: dwSize is the size of the whole block.\n"
                "struct z_dictionary {\n    dword dwSize;\n    uInt dictLength;\n    uLong adler;\n"
                "    Bytef dictionary[1];\n};\n\n"
                "// The compression service's interface.\n"
                "struct IZCompressor {\n    " + kCompressDefn.substr(0, kCompressDefn.size() - 1) + " = 0;\n    " +
                kDecompressDefn.substr(0, kDecompressDefn.size() - 1) + " = 0;\n};\n"
                "typedef IZCompressor* LPZCOMPRESSOR;\n",
            "AnsiString ZLib_ErrorString(HRESULT pError);\nAnsiString ZLib_ErrorMessage(HRESULT pError);\n",
            "\nAnsiString ZLib_ErrorString(HRESULT pError)\n{\nreturn AnsiString(pError);\n}\n\n"
            "AnsiString ZLib_ErrorMessage(HRESULT pError)\n{\nreturn zError(pError);\n}\n"};
}

}  // namespace vt::dbtool::demo
