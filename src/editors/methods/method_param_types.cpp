// The table of fixed parameter type translations, in the order it is searched.
#include "editors/methods/method_param_types.h"

#include <array>
#include <utility>

namespace vt::editors {

namespace {

// Rows 37 and 42 keep the labels the authors' libraries were generated with.
constexpr std::array<ParamTypeRule, 47> kRules{{
    {"GUID*", "[GUID*]", "GUID*"},
    {"D3DVALUE", "[D3DVALUE]", "D3DVALUE"},
    {"D3DVALUE*", "[D3DVALUE*]", "D3DVALUE*"},
    {"D3DSTATEBLOCKTYPE", "[D3DSTATEBLOCKTYPE]", "D3DSTATEBLOCKTYPE"},
    {"D3DPRIMITIVETYPE", "[D3DPRIMITIVETYPE]", "D3DPRIMITIVETYPE"},
    {"D3DRENDERSTATETYPE", "[D3DRENDERSTATETYPE]", "D3DRENDERSTATETYPE"},
    {"D3DTEXTURESTAGESTATETYPE", "[D3DTEXTURESTAGESTATETYPE]", "D3DTEXTURESTAGESTATETYPE"},
    {"D3DTRANSFORMSTATETYPE", "[D3DTRANSFORMSTATETYPE]", "D3DTRANSFORMSTATETYPE"},
    {"HDC", "[HDC]", "HDC"},
    {"HDC*", "[HDC*]", "HDC*"},
    {"HANDLE", "[HANDLE]", "HANDLE"},
    {"HMONITOR", "[HMONITOR]", "HMONITOR"},
    {"HWND", "[HWND]", "HWND"},
    {"HWND*", "[HWND*]", "HWND*"},
    {"DPID", "[DPID]", "DPID"},
    {"REFGUID", "[REFGUID]", "REFGUID"},
    {"REFIID", "[REFIID]", "REFIID"},
    {"REFCLSID", "[REFCLSID]", "REFCLSID"},
    {"BOOL*", "BOOL* -> bool*", "bool*"},
    {"WORD", "WORD -> word", "word"},
    {"DWORD", "DWORD -> dword", "dword"},
    {"DWORD*", "DWORD* -> dword*", "dword*"},
    {"LONG", "LONG -> long", "long"},
    {"ULONG", "ULONG -> ulong", "ulong"},
    {"ULONG*", "ULONG* -> ulong*", "ulong*"},
    {"LPDWORD", "LPDWORD -> dword*", "dword*"},
    {"LPLONG", "LPLONG -> long*", "long*"},
    {"LPWORD", "LPWORD -> word*", "word*"},
    {"LPGUID", "LPGUID -> GUID*", "GUID*"},
    {"LPVOID", "LPVOID -> void*", "void*"},
    {"LPVOID*", "LPVOID* -> void**", "void**"},
    {"LPDPID", "LPDPID -> DPID*", "DPID*"},
    {"LPCGUID", "LPCGUID -> const GUID*", "const GUID*"},
    {"LPCVOID", "LPCVOID -> const void*", "const void*"},
    {"LPSIZE", "LPSIZE -> SIZE*", "SIZE*"},
    {"LPPOINT", "LPPOINT -> POINT*", "POINT*"},
    {"LPPALETTEENTRY", "LPPALETTENTRY -> PALETTEENTRY*", "PALETTEENTRY*"},
    {"LPRGNDATA", "LPRGNDATA -> RGNDATA*", "RGNDATA*"},
    {"LPWAVEFORMATEX", "LPWAVEFORMATEX -> WAVEFORMATEX*", "WAVEFORMATEX*"},
    {"LPD3DVALUE", "LPD3DVALUE -> D3DVALUE*", "D3DVALUE*"},
    {"LPD3DVECTOR", "LPD3DVECTOR -> D3DVECTOR*", "D3DVECTOR*"},
    {"LPCWAVEFORMATEX", "LPCWAVEFORMATEX -> WAVEFORMATEX*", "const WAVEFORMATEX*"},
    {"BOOL", "BOOL -- bool", "bool"},
    {"LPBOOL", "LPBOOL -- bool*", "bool*"},
    {"LPRECT", "LPRECT -- TRect*", "TRect*"},
    {"LPCSTR", "LPCSTR -- AnsiString", "AnsiString"},
    {"LPCTSTR", "LPCTSTR -- AnsiString", "AnsiString"},
}};

// The pointer translations whose wrapper type is narrower than the C type.
// The table's other pointers point at types of the same width: word and WORD,
// dword and DWORD, long and LONG, ulong and ULONG, or the very type.
constexpr std::array<std::pair<const char*, const char*>, 2> kNarrowedPointers{{
    {"BOOL*", "bool*"},
    {"LPBOOL", "bool*"},
}};

}  // namespace

const ParamTypeRule* FindParamTypeRule(const std::string& linkedType) {
    for (const ParamTypeRule& rule : kRules) {
        if (linkedType == rule.linkedType) return &rule;
    }
    return nullptr;
}

bool PointsAtLess(const std::string& linkedType, const std::string& type) {
    for (const auto& [linked, narrower] : kNarrowedPointers) {
        if (linkedType == linked && type == narrower) return true;
    }
    return false;
}

}  // namespace vt::editors
