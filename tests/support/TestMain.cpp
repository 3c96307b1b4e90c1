// The game keeps state in statics, so every test gets a process of its own. ctest starts them one by one; when several
// are selected by hand, this program starts itself again for each.

#include <cstdio>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <unistd.h>

namespace {

// Tests are matched against the filter only inside RUN_ALL_TESTS, so the choice is made from a listener.
class ProcessPerTest final : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1) {
            return;
        }
        std::vector<std::string> failed;
        for (int s = 0; s < tests.total_test_suite_count(); ++s) {
            const testing::TestSuite& suite = *tests.GetTestSuite(s);
            for (int t = 0; t < suite.total_test_count(); ++t) {
                const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(t)->name();
                if (suite.GetTestInfo(t)->should_run() && !Passes(name)) {
                    failed.push_back(name);
                }
            }
        }
        for (const std::string& name : failed) {
            std::printf("FAILED %s\n", name.c_str());
        }
        std::printf("%d tests, %zu failed\n", tests.test_to_run_count(), failed.size());
        std::fflush(stdout);
        _exit(failed.empty() ? 0 : 1);
    }

private:
    // Shows the test's output only if it fails.
    static bool Passes(const std::string& name) {
        const std::string command = "/proc/" + std::to_string(getpid()) + "/exe '--gtest_filter=" + name + "' 2>&1";
        std::FILE* child = popen(command.c_str(), "r");
        if (!child) {
            return false;
        }
        std::string output;
        for (int letter = std::fgetc(child); letter != EOF; letter = std::fgetc(child)) {
            output += static_cast<char>(letter);
        }
        const bool passed = pclose(child) == 0;
        std::fputs(passed ? "" : output.c_str(), stdout);
        return passed;
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<ProcessPerTest>().release());
    return RUN_ALL_TESTS();
}
