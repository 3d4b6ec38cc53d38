/*
 * Carries a fixed set of profile values from start to exit: load fills one optional slot for each
 * entry of keys, and save writes the filled slots back to the file that load remembered, so load
 * has to run first.
 */
#include "platform/profile/StdProfileSettings.h"

#include "platform/profile/Profile.h"

namespace profile {

void StdProfileSettings::load(const std::filesystem::path& file) {
    file_ = file;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        values_[i] = findString(file_, keys[i].section, keys[i].name);
    }
}

bool StdProfileSettings::save() const {
    bool ok = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (values_[i]) {
            // The write stands before && so that it still runs after an earlier one has failed.
            ok = writeString(file_, keys[i].section, keys[i].name, *values_[i]) && ok;
        }
    }
    return ok;
}

const std::optional<std::string>& StdProfileSettings::recentFile(int index) const {
    static const std::optional<std::string> none;
    if (index < 1 || index > recentFileCount) {
        return none;
    }
    return values_[static_cast<std::size_t>(index - 1)];
}

const std::optional<std::string>& StdProfileSettings::previewPages() const {
    return values_[previewPagesIndex];
}

}  // namespace profile
