// The icon export at build time holds the worksheets of data/CMakeLists.txt to the
// registry: the same words and menu names in the same order, or the build fails
// and nothing is written.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "sheets/WorksheetRegistry.h"
#include "tests/kit/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

// The words and names of the registry, as data/CMakeLists.txt gives them.
std::vector<std::string> registered() {
    std::vector<std::string> list;
    for (const WorksheetEntry& worksheet : worksheetRegistry()) {
        list.emplace_back(worksheet.word);
        list.emplace_back(worksheet.caption);
    }
    return list;
}

class ExportIconsTest : public ::testing::Test {
protected:
    // The exporter's exit status for OUTDIR and `list`.
    int exportIcons(const std::vector<std::string>& list) const {
        std::vector<std::string> args = {EXPORT_ICONS, (folder_ / "icons").string()};
        args.insert(args.end(), list.begin(), list.end());
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = fork();
        if (pid == 0) {
            execv(argv[0], argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const kit::FreshFolder scratch_{"icons"};
    const fs::path folder_ = scratch_.path();
};

TEST_F(ExportIconsTest, TheRegistrysListGivesEveryIconAtEverySize) {
    ASSERT_EQ(exportIcons(registered()), 0);
    for (const char* size : {"16x16", "32x32", "64x64", "128x128"}) {
        EXPECT_TRUE(fs::exists(folder_ / "icons" / size / "apps" / "sumpad.png")) << size;
        for (const WorksheetEntry& worksheet : worksheetRegistry()) {
            const std::string name = "sumpad-" + std::string(worksheet.word) + ".png";
            EXPECT_TRUE(fs::exists(folder_ / "icons" / size / "apps" / name)) << size << " " << name;
        }
    }
}

TEST_F(ExportIconsTest, AListThatDiffersFailsAndWritesNothing) {
    const std::vector<std::string> right = registered();
    ASSERT_GE(right.size(), 4u);
    std::vector<std::vector<std::string>> wrong;
    wrong.push_back({});
    wrong.push_back({right.begin(), right.end() - 2});  // one worksheet short
    std::vector<std::string> swapped = right;
    std::swap(swapped[0], swapped[2]);
    std::swap(swapped[1], swapped[3]);
    wrong.push_back(swapped);
    std::vector<std::string> renamed = right;
    renamed[1] += " ";
    wrong.push_back(renamed);
    std::vector<std::string> longer = right;
    longer.insert(longer.end(), {"payroll", "Payroll"});
    wrong.push_back(longer);
    for (const std::vector<std::string>& list : wrong) {
        EXPECT_EQ(exportIcons(list), 1) << list.size() << " words and names";
        EXPECT_FALSE(fs::exists(folder_ / "icons"));
    }
}

}  // namespace
