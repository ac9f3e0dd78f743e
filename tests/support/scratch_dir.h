// A fresh directory under the system's temporary folder for one test, removed
// with everything in it when the test ends.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vt::test {

class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vt-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    // The Linux path of a relative name ("a/b.txt"), or of the folder itself.
    std::string Path(const std::string& relative = "") const {
        return relative.empty() ? path_ : path_ + "/" + relative;
    }

    // The same path written as the tool writes it, with backslashes.
    std::string WindowsPath(const std::string& relative) const {
        std::string path = Path(relative);
        for (char& c : path) {
            if (c == '/') c = '\\';
        }
        return path;
    }

    void WriteFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(Path(relative)).parent_path());
        std::ofstream(Path(relative), std::ios::binary) << bytes;
    }

    std::string ReadFile(const std::string& relative) const {
        std::ifstream in(Path(relative), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    bool Exists(const std::string& relative) const {
        return std::filesystem::exists(Path(relative));
    }

    // Every folder and file below a relative folder, as paths relative to it, sorted.
    std::vector<std::string> Entries(const std::string& relative) const {
        std::vector<std::string> entries;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(relative)))
            entries.push_back(entry.path().lexically_relative(Path(relative)).string());
        std::sort(entries.begin(), entries.end());
        return entries;
    }

private:
    std::string path_;
};

}  // namespace vt::test
