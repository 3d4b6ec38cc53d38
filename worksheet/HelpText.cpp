#include "worksheet/HelpText.h"

#include <optional>
#include <string_view>

#include "platform/resources/Resources.h"

namespace {

// Each entry is read into a buffer of 255 bytes, as the string loader of the
// platform does, so an entry counts with at most its first 254 characters.
constexpr std::size_t kEntryRoom = 254;

}  // namespace

std::string loadHelpText(unsigned topicId) {
    std::string text;
    for (unsigned id = topicId;; ++id) {
        std::optional<std::string_view> entry = resources::findString(id);
        if (!entry || entry->empty()) break;
        std::string_view read = entry->substr(0, kEntryRoom);
        if (read.back() != '\\') {
            text += read;
            break;
        }
        // Only the very last character continues the topic.
        read.remove_suffix(1);
        text += read;
    }
    return text;
}
