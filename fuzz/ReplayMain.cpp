// Runs a fuzz target's entry point over files, the way the fuzzer would hand them over, so
// the normal and sanitizer builds replay the seed corpora and every input that once crashed.
// Arguments are files or folders (read one level deep); a missing folder is no error.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Never hand over a null pointer, even for an empty file.
    static const std::uint8_t none = 0;
    LLVMFuzzerTestOneInput(bytes.empty() ? &none : reinterpret_cast<const std::uint8_t*>(bytes.data()),
                           bytes.size());
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    replayed += replay(entry.path());
        } else if (std::filesystem::exists(path)) {
            replayed += replay(path);
        }
    }
    std::printf("replayed %d inputs\n", replayed);
    // A corpus that went missing must not pass unnoticed.
    return replayed > 0 ? 0 : 1;
}
