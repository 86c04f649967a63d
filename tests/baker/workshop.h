#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "baker/plan.h"

namespace ruvenhall::baker {

/// A content folder and a baked folder that last for one test.
class Workshop : public testing::Test {
protected:
    Workshop() {
        std::string pattern = fs::temp_directory_path() / "ruvenhall-bake-XXXXXX";
        m_folder = mkdtemp(pattern.data());
    }
    ~Workshop() override { fs::remove_all(m_folder); }

    fs::path Source(const std::string& path) const { return m_folder / "content" / path; }
    fs::path Baked(const std::string& path) const { return m_folder / "baked" / path; }
    void Write(const std::string& path, const std::string& text) const { WriteOutput(Source(path), text); }

    /// Bakes one step. A fault in the planning is reported like one in a job.
    BakeReport Run(const std::function<void(Plan&)>& step) const {
        Plan plan{.content = m_folder / "content"};
        try {
            step(plan);
        } catch (const std::runtime_error& error) {
            return {.errors = {error.what()}};
        }
        return Bake(plan, {m_folder / "baked", m_folder / "ledger", Source("code")});
    }

private:
    fs::path m_folder;
};

} // namespace ruvenhall::baker
