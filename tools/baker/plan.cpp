/*
 * Works out which jobs are stale by comparing hashes with a ledger from the last bake, runs those
 * on several threads and deletes outputs that no job claims any more. The ledger is written twice:
 * before the work, with the stale hashes blanked, and after it, with the new ones. A job counts as
 * done only when its hash is on record and its files exist.
 */
#include "baker/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <sstream>
#include <thread>

namespace ruvenhall::baker {
namespace {

/// What a job last made. A job that failed has no hash, so it is tried again.
struct Entry {
    std::string hash;
    std::vector<std::string> files;
};

using Ledger = std::map<std::string, Entry>;

std::string HashOf(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes));
}

// One job a line: its name, its hash and its files, with a tab after each.
Ledger ReadLedger(const fs::path& file) {
    Ledger ledger;
    std::istringstream lines(fs::exists(file) ? ReadSource(file) : "");
    // A tab also ends the last field, so reading stops there without adding an empty file name. A
    // failed job has two tabs in a row after its name, which read back as an empty hash.
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string field;
        std::getline(fields, field, '\t');
        Entry& entry = ledger[field];
        std::getline(fields, entry.hash, '\t');
        while (std::getline(fields, field, '\t'))
            entry.files.push_back(field);
    }
    return ledger;
}

void WriteLedger(const fs::path& file, const Ledger& ledger) {
    std::string text;
    for (const auto& [name, entry] : ledger) {
        text += name + '\t' + entry.hash + '\t';
        for (const std::string& output : entry.files)
            text += output + '\t';
        text += '\n';
    }
    if (!file.empty())
        WriteOutput(file, text);
}

std::string HashOfCode(const fs::path& code, const std::string& folder) {
    // Without a folder to go by, the hash of the running program stands in, so any rebuilt baker
    // makes the job stale.
    if (code.empty() || folder.empty())
        return HashOf(ReadSource("/proc/self/exe"));
    std::string text;
    for (const fs::path& file : FilesUnder(code / folder))
        text += ReadSource(file);
    return HashOf(text);
}

void Run(const Job& job, const fs::path& output, Entry& entry) {
    // The job runs before the old list is cleared. If it throws, the entry still claims its
    // earlier files and the cleanup in Bake leaves them alone.
    const Outputs outputs = job.run();
    entry.files.clear();
    for (const auto& [path, bytes] : outputs) {
        entry.files.push_back(path);
        WriteOutput(output / path, bytes);
    }
}

} // namespace

BakeReport Bake(const Plan& plan, const BakeOptions& options) {
    const Ledger before = ReadLedger(options.ledger);
    const auto isThere = [&](const std::string& file) { return fs::exists(options.output / file); };

    Ledger after;
    std::map<std::string, std::string> codeHashes;
    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : plan.jobs) {
        if (!codeHashes.contains(job.codeFolder))
            codeHashes[job.codeFolder] = HashOfCode(options.code, job.codeFolder);
        const std::string hash = HashOf(job.inputs) + codeHashes[job.codeFolder];
        Entry& entry = after[job.name] = before.contains(job.name) ? before.at(job.name) : Entry{};
        if (entry.hash != hash || !std::ranges::all_of(entry.files, isThere)) {
            entry.hash.clear();
            due.emplace_back(&job, hash);
        }
    }

    // A bake that is cut short must not leave new files on record under their old hashes.
    Ledger meanwhile = after;
    for (const auto& [name, entry] : before)
        meanwhile.try_emplace(name, Entry{"", entry.files});
    WriteLedger(options.ledger, meanwhile);

    BakeReport report{.jobsRun = static_cast<int>(due.size()),
                      .errors = std::vector<std::string>(due.size())};
    // The threads share no lock: each writes to its own error slot and its own entry, and the map
    // itself does not change. This relies on job names being unique.
    InParallel(due.size(), [&](std::size_t index) {
        const auto& [job, hash] = due[index];
        Entry& entry = after.at(job->name);
        try {
            Run(*job, options.output, entry);
            entry.hash = hash;
        } catch (const std::exception& error) {
            report.errors[index] = error.what();
        }
    });
    std::erase(report.errors, "");

    std::map<std::string, std::string> makers;
    for (auto& [name, entry] : after)
        for (const std::string& file : entry.files)
            if (const auto [maker, isNew] = makers.emplace(file, name); !isNew) {
                report.errors.push_back(fmt::format("{}: {} is also made by {}", name, file, maker->second));
                // Either job may have written last, so both lose their hash and run again next
                // time.
                entry.hash = after.at(maker->second).hash = "";
            }
    for (const auto& [name, entry] : before)
        for (const std::string& file : entry.files)
            if (!makers.contains(file))
                fs::remove(options.output / file);

    WriteLedger(options.ledger, after);
    return report;
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::future<void>> workers(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    // Workers draw indices from one counter, so a slow item does not hold up the rest. A worker
    // that throws stops, while the others carry on until the indices run out.
    for (std::future<void>& worker : workers)
        worker = std::async(std::launch::async, [&] {
            for (std::size_t index = next++; index < count; index = next++)
                work(index);
        });
    for (std::future<void>& worker : workers)
        worker.get();
}

} // namespace ruvenhall::baker
