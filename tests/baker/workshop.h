#pragma once

#include <gmock/gmock.h>

#include "baker/plan.h"
#include "support/engine_fixture.h"

namespace ruvenhall::baker {

/// A content folder and a baked folder that last for one test.
class Workshop : public testing::Test {
protected:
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
    TemporaryFolder m_temporary;
    fs::path m_folder = m_temporary.Path();
};

} // namespace ruvenhall::baker
