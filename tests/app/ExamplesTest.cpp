// The examples of the manual page (data/sumpad.1) and of the docs run as they are
// shown: every command line that feeds sumpad-script is read from the page's source,
// run by the shell in a fresh folder (its /tmp/ paths in that folder, HOME and the
// XDG folders there too, no print server) with the built sumpad-script first on the
// PATH, and ends with status 0 and nothing on standard error; each "dump" prints its
// line of JSON and each PDF file typed in is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/kit/FreshFolder.h"

namespace fs = std::filesystem;

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

bool runsTheScript(const std::string& line) {
    return line.rfind("printf ", 0) == 0 && line.find("| sumpad-script") != std::string::npos;
}

// The command lines of the manual page's EXAMPLES, without the page's escapes.
std::vector<std::string> manPageExamples(const fs::path& page) {
    std::istringstream in(kit::readText(page));
    std::vector<std::string> found;
    bool inExamples = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH", 0) == 0) inExamples = line == ".SH EXAMPLES";
        if (!inExamples || line.rfind(".B ", 0) != 0) continue;
        std::string command = line.substr(3);
        replaceAll(command, "\\-", "-");
        replaceAll(command, "\\e", "\\");
        if (runsTheScript(command)) found.push_back(command);
    }
    return found;
}

// The command lines of a Markdown page: in its sh blocks (a line that ends in a
// backslash goes on with the next) and in its inline code.
std::vector<std::string> markdownExamples(const fs::path& page) {
    std::istringstream in(kit::readText(page));
    std::vector<std::string> found;
    bool inBlock = false;
    std::string pending;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("```", 0) == 0) {
            inBlock = !inBlock && line == "```sh";
            continue;
        }
        if (inBlock) {
            if (!line.empty() && line.back() == '\\') {
                pending += line.substr(0, line.size() - 1);
                continue;
            }
            std::string command = pending + line;
            pending.clear();
            command = std::regex_replace(command, std::regex(" +"), " ");
            if (runsTheScript(command)) found.push_back(command);
            continue;
        }
        static const std::regex code("`([^`]+)`");
        for (std::sregex_iterator m(line.begin(), line.end(), code), end; m != end; ++m) {
            if (runsTheScript((*m)[1])) found.push_back((*m)[1]);
        }
    }
    return found;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++n;
    return n;
}

class ExamplesTest : public testing::Test {
protected:
    // Runs `command` as shown, its /tmp/ in a folder of its own.
    void expectRuns(std::string command, const std::string& source) {
        SCOPED_TRACE(source + ": " + command);
        const fs::path here = folder_ / std::to_string(++runs_);
        fs::create_directories(here / "tmp");
        replaceAll(command, "/tmp/", (here / "tmp").string() + "/");
        std::ofstream(here / "example.sh") << command << "\n";
        const std::string shell =
            "cd '" + here.string() + "' && env HOME='" + here.string() + "' XDG_CONFIG_HOME='" +
            (here / "config").string() + "' CUPS_SERVER=127.0.0.1:9 PATH='" +
            fs::path(SUMPAD_SCRIPT).parent_path().string() + "':\"$PATH\" sh example.sh > out 2> err";
        const int status = std::system(shell.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << kit::readText(here / "err");
        EXPECT_EQ(kit::readText(here / "err"), "");
        const std::string out = kit::readText(here / "out");
        EXPECT_EQ(count(out, "{\"windows\":["), count(command, "dump\\n")) << out;
        static const std::regex pdf("type ([^\\\\]+\\.pdf)");
        for (std::sregex_iterator m(command.begin(), command.end(), pdf), end; m != end; ++m) {
            EXPECT_TRUE(fs::is_regular_file((*m)[1].str())) << (*m)[1];
        }
    }

private:
    const kit::FreshFolder folder_{"examples"};
    int runs_ = 0;
};

TEST_F(ExamplesTest, TheManualPagesExamplesRunAsShown) {
    const std::vector<std::string> examples = manPageExamples(fs::path(SOURCE_DIR) / "data/sumpad.1");
    ASSERT_FALSE(examples.empty());
    for (const std::string& command : examples) expectRuns(command, "sumpad.1");
}

TEST_F(ExamplesTest, TheDocsExamplesRunAsShown) {
    for (const char* page : {"README.md", "docs/manual.md", "docs/design.md"}) {
        const std::vector<std::string> examples = markdownExamples(fs::path(SOURCE_DIR) / page);
        EXPECT_FALSE(examples.empty()) << page;
        for (const std::string& command : examples) expectRuns(command, page);
    }
}

}  // namespace
