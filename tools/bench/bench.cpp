/*
 * Builds a task's measurements as JSON text, and opens and saves the job with failures that name
 * the file. The public adders of Figures format their value and hand it to add, which puts in the
 * commas.
 */
#include "bench/bench.h"

#include "database/job.h"
#include "platform/text.h"

namespace tessel::bench {

namespace {

Result<> naming(const std::string& path, const Result<>& outcome)
{
    return outcome ? outcome : Failure{path + ": " + outcome.reason()};
}

} // namespace

Figures& Figures::seconds(double value)
{
    return add("seconds", strprintf("%.4f", value));
}

Figures& Figures::count(std::string_view name, long long value)
{
    return add(name, std::to_string(value));
}

Figures& Figures::flag(std::string_view name, bool value)
{
    return add(name, value ? "true" : "false");
}

Figures& Figures::add(std::string_view name, std::string_view value)
{
    // The value goes in without quotes, so it must already be a JSON number or literal.
    fields_.append(fields_.empty() ? "\"" : ", \"").append(name).append("\": ").append(value);
    return *this;
}

Result<> open_job(const std::string& path)
{
    return naming(path, job_load_design(path));
}

Result<> save_job(const std::string& path)
{
    return naming(path, job_save_design(path));
}

} // namespace tessel::bench
