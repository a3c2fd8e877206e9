#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "avatar/kovo_player_avatar.h"
#include "platform/app_context.h"

namespace zenarch {
// Failure messages show an avatar in its text form.
inline void PrintTo(const KovoPlayerAvatar& avatar, std::ostream* out) { *out << avatar.ToSaveString(); }
}  // namespace zenarch

namespace zenarch::testing {

// A fresh data folder per test and an app over it, active while the test runs. Reopen
// starts a new app over the same folder: what a restart of the process sees.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "zenarch-profile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        Reopen();
    }
    void TearDown() override {
        m_scope.reset();
        m_app.reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // Drops the running app (as the end of the process does) and starts a new one.
    AppContext& Reopen(std::uint64_t seed = 7) {
        m_scope.reset();
        m_app.reset();
        m_log.clear();
        m_app = std::make_unique<AppContext>(AppPaths{m_folder, ZENARCH_SOURCE_ASSETS}, seed);
        m_app->Log().SetSink([this](const std::string& line) { m_log.push_back(line); });
        m_scope = std::make_unique<AppContext::Scope>(*m_app);
        return *m_app;
    }

    AppContext& App() { return *m_app; }
    PreferencesStore& Store() { return m_app->Preferences(); }
    const std::filesystem::path& Folder() const { return m_folder; }
    const std::vector<std::string>& LogLines() const { return m_log; }
    bool LogMentions(const std::string& text) const {
        for (const auto& line : m_log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::filesystem::path m_folder;
    std::unique_ptr<AppContext> m_app;
    std::unique_ptr<AppContext::Scope> m_scope;
    std::vector<std::string> m_log;
};

}  // namespace zenarch::testing
