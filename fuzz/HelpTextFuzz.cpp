// loadHelpText over any string table: no crash, no endless topic, and the text is
// the topic's entries joined as the help popup shows them (each cut to the 254
// characters its buffer holds, a final backslash continuing with the next id).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "platform/resources/Resources.h"
#include "worksheet/HelpText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    // Ids from anywhere, often at the top of the 16-bit range and beyond it.
    const unsigned base = input.byte() < 64 ? 65530u + input.byte() % 12 : input.value<std::uint16_t>();
    const int count = input.byte() % 16;
    std::vector<std::string> texts;
    std::map<unsigned, std::string> byId;
    unsigned id = base;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t shape = input.byte();
        std::string text = shape < 32 ? std::string(250 + shape % 10, 'w') + input.text(4) : input.text(12);
        if (shape % 3 == 0) text += '\\';
        if (shape % 17 == 0) ++id;  // a gap
        byId.emplace(id++, std::move(text));
    }
    std::vector<resources::StringResource> strings;
    for (const auto& [entryId, text] : byId) strings.push_back({entryId, text});
    resources::install(resources::ResourceTable{strings, {}, {}});

    const unsigned topic = base + input.byte() % 4;
    const std::string text = loadHelpText(topic);

    std::string expected;
    for (unsigned at = topic;; ++at) {
        auto entry = byId.find(at);
        if (entry == byId.end() || entry->second.empty()) break;
        const std::string read = entry->second.substr(0, 254);
        if (read.back() != '\\') {
            expected += read;
            break;
        }
        expected += read.substr(0, read.size() - 1);
    }
    if (text != expected) invariantBroken("the topic's text is not its entries joined");
    resources::install(resources::ResourceTable{});
    return 0;
}
