/*
 * Checks the four system icons at two levels: the raw pixels that image() returns, and the icon
 * handles that load() makes from an id. Ids outside the four must yield an empty image and a null
 * handle.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/user/SystemIcons.h"
#include "tests/kit/DialogRun.h"

namespace {

using kit::Command;
using kit::DialogRun;

constexpr int systemIds[] = {IDI_EXCLAMATION, IDI_HAND, IDI_QUESTION, IDI_ASTERISK};

// Pixels lie row by row with alpha in the top byte: at a size of 32, (16, 20) is element 20 * 32 +
// 16 = 656. The index is not checked.
std::uint32_t alphaAt(const std::vector<std::uint32_t>& image, int x, int y) {
    return image[static_cast<size_t>(y * SystemIcons::size + x)] >> 24;
}

TEST(SystemIcons, EachImageIsARoundedShapeOnTransparency) {
    std::set<std::vector<std::uint32_t>> distinct;
    for (int id : systemIds) {
        const std::vector<std::uint32_t> image = SystemIcons::image(id);
        // A wrong size must end the test here, before alphaAt indexes the image.
        ASSERT_EQ(image.size(), static_cast<size_t>(SystemIcons::size * SystemIcons::size)) << id;
        EXPECT_EQ(alphaAt(image, 0, 0), 0u) << id;
        EXPECT_EQ(alphaAt(image, 31, 0), 0u) << id;
        EXPECT_EQ(alphaAt(image, 16, 20), 255u) << id;
        // Fully transparent pixels carry no colour.
        for (std::uint32_t p : image) {
            if ((p >> 24) == 0) {
                ASSERT_EQ(p, 0u) << id;
            }
        }
        distinct.insert(image);
    }
    // The set drops duplicates, so four entries mean no two ids share an image.
    EXPECT_EQ(distinct.size(), std::size(systemIds));
}

TEST(SystemIcons, UnknownIdHasNoImage) {
    EXPECT_TRUE(SystemIcons::image(4000).empty());
    const kit::StepRun screen;
    EXPECT_FALSE(SystemIcons::load(4000));
}

TEST(SystemIcons, LoadMakesEachIconOnce) {
    const kit::StepRun screen;
    for (int id : systemIds) {
        const HICON icon = SystemIcons::load(id);
        ASSERT_TRUE(icon);
        EXPECT_EQ(SystemIcons::load(id), icon);
        EXPECT_EQ(GetIconSize(icon), (SIZE{32, 32}));
    }
}

}  // namespace
