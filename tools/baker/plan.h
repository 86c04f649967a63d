#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "baker/sources.h"

namespace ruvenhall::baker {

/// Baked files: their bytes by their path under the baked root.
using Outputs = std::map<std::string, std::string>;

/// One piece of work that is done again, as a whole, whenever its inputs change.
struct Job {
    /// Unique in the plan; usually the source file.
    std::string name;
    /// Everything that the result depends on, such as the sources' text. Only its hash is kept.
    std::string inputs;
    /// Runs on any thread, beside other jobs. Throws "file:line: reason" for a fault in the sources.
    std::function<Outputs()> run;
    /// The folder of the baker's code that does the work. A slow job names it so as to be redone only when
    /// that code changes; any other job is redone by every new baker.
    std::string codeFolder;
};

/// What the steps fill in.
struct Plan {
    /// The folder of the sources.
    fs::path content;
    std::vector<Job> jobs;
};

struct BakeOptions {
    fs::path output;
    /// The file that remembers what was baked from what. Without it everything is baked.
    fs::path ledger;
    /// The folder of the baker's own sources, for `Job::codeFolder`.
    fs::path code;
};

struct BakeReport {
    int jobsRun = 0;
    /// One line for each job that failed. The others are baked all the same.
    std::vector<std::string> errors;
};

/// Runs the jobs that are out of date, on all cores, and removes what earlier bakes made and this one does
/// not.
BakeReport Bake(const Plan& plan, const BakeOptions& options);

/// Calls `work` with 0 to `count` - 1 on all cores, and rethrows the first failure.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace ruvenhall::baker
