// The alias table: alias name -> database directory, read from the aliases
// file. Names are found without regard to case; a relative directory is taken
// from the folder of the file that names it.
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/data/database.h"
#include "platform/data/sql_text.h"

namespace vt::data {

namespace {

struct AliasTable {
    std::map<std::string, std::string> directories;  // by lower-case name
    bool configured = false;  // loaded or set explicitly: no default file is read then
    std::string file;         // the file last loaded, for messages
};

AliasTable& Table() {
    static AliasTable table;
    return table;
}

std::string Lowercase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Reads the default file once, on first need, unless aliases were configured.
void LoadDefaultOnce() {
    if (Table().configured) return;
    const std::string file = Aliases::DefaultFile();
    if (std::filesystem::exists(file)) {
        Aliases::LoadFile(file);
    } else {
        Table().configured = true;
    }
}

}  // namespace

std::string Aliases::DefaultFile() {
    if (const char* file = std::getenv("VELTRANE_ALIASES"); file && *file) return file;
    const std::string config = EnvOr("XDG_CONFIG_HOME", EnvOr("HOME", ".") + "/.config");
    return config + "/veltrane/aliases";
}

void Aliases::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DatabaseError("Could not read the aliases file '" + path + "'");
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::map<std::string, std::string> directories;
    std::string line;
    while (std::getline(in, line)) {
        const std::string text = Trim(line);
        const auto equals = text.find('=');
        if (text.empty() || text[0] == '#' || equals == std::string::npos) continue;
        std::filesystem::path directory = Trim(text.substr(equals + 1));
        if (directory.is_relative()) directory = (folder / directory).lexically_normal();
        directories[Lowercase(Trim(text.substr(0, equals)))] = directory.string();
    }
    Table().directories = std::move(directories);
    Table().configured = true;
    Table().file = path;
}

void Aliases::Set(const std::string& alias, const std::string& directory) {
    LoadDefaultOnce();
    Table().directories[Lowercase(alias)] = directory;
}

void Aliases::Clear() {
    Table().directories.clear();
    Table().configured = true;
}

bool Aliases::Has(const std::string& alias) {
    LoadDefaultOnce();
    return Table().directories.count(Lowercase(alias)) > 0;
}

std::string Aliases::DirectoryOf(const std::string& alias) {
    LoadDefaultOnce();
    const auto found = Table().directories.find(Lowercase(alias));
    if (found == Table().directories.end()) {
        const std::string file = Table().file.empty() ? DefaultFile() : Table().file;
        throw DatabaseError("Unknown database alias '" + alias + "' (aliases file: " + file + ")");
    }
    return found->second;
}

}  // namespace vt::data
