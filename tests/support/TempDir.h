#pragma once
// A fresh folder under the system's temporary folder for one test, removed with everything in
// it when the object goes; and reading and writing a file's bytes as they are.
#include <string>
#include <string_view>

namespace mwtest {

class TempDir {
public:
    // `prefix` starts the folder's name, so a folder left by a killed run shows whose it was.
    explicit TempDir(std::string_view prefix = "mwtest");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }
    // Writes `text` to the file `name` of the folder (a path below it), making its folders.
    void write(std::string_view name, std::string_view text) const;

private:
    std::string path_;
};

std::string readBytes(const std::string& path);
void writeBytes(const std::string& path, std::string_view bytes);

} // namespace mwtest
