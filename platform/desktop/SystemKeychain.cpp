/*
 * Turns QtKeychain's signal-based jobs into tasks that can be awaited. Reading and writing both
 * make a job under the application's identifier, start it and wait until its finish signal has
 * stored an answer, for which Qt's events must be processed.
 */
#include "platform/desktop/SystemKeychain.h"

#include "platform/core/Version.h"
#include "platform/core/Waits.h"

#include <qt6keychain/keychain.h>

namespace Platform::Desktop {
namespace {

using namespace QKeychain;

struct Answer {
    Error Code;
    std::string Message;
    std::string Secret;
};

/// The job deletes itself when it has finished, whether or not anyone still waits for it.
template <typename TJob>
TJob* MakeJob(const std::string& name)
{
    // The size goes with the characters, so no terminator is needed.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage)
    auto* job = new TJob(QString::fromUtf8(ApplicationIdentifier.data(), std::ssize(ApplicationIdentifier)));
    job->setKey(QString::fromStdString(name));
    // Without a secure store the job fails and writes no plain text.
    job->setInsecureFallback(false);
    return job;
}

Task<std::string> Run(Job* job, CancellationToken token)
{
    // Shared with the slot, because a cancelled wait ends this coroutine while the job may still
    // finish and write its answer.
    const auto answer = std::make_shared<std::optional<Answer>>();
    QObject::connect(job, &Job::finished, job, [answer](Job* finished) {
        const auto* read = qobject_cast<ReadPasswordJob*>(finished);
        *answer = Answer{finished->error(), finished->errorString().toStdString(),
                         read ? read->textData().toStdString() : ""};
    });
    job->start();

    co_await WaitUntil([&answer] { return answer->has_value(); }, std::move(token));
    const auto& [code, message, secret] = **answer;
    // A missing entry is no error: it reads as an empty secret.
    if (code != NoError && code != EntryNotFound)
        throw KeychainException(message);
    co_return secret;
}

} // namespace

Task<std::string> SystemKeychain::Read(std::string name, CancellationToken token)
{
    return Run(MakeJob<ReadPasswordJob>(name), std::move(token));
}

Task<> SystemKeychain::Write(std::string name, std::string secret)
{
    auto* job = MakeJob<WritePasswordJob>(name);
    job->setTextData(QString::fromStdString(secret));
    // The empty token means that a write cannot be cancelled by its caller's token.
    co_await Run(job, {});
}

} // namespace Platform::Desktop
