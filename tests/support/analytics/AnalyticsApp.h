/*
 * Runs an event logger against a scripted service. The logger is not built by the constructor:
 * `Start` must run before `Logger` is used. Requests answered with 200 are kept in `Accepted`,
 * while batches still on the disk are read through `Stored`; both are decoded by `UnpackBatch`.
 */
#pragma once

#include "libs/analytics/EventLoggerBuilder.h"
#include "libs/analytics/helpers/FileHelper.h"
#include "tests/support/analytics/BatchReader.h"
#include "tests/support/core/TestApplication.h"

namespace Testing {

/// An application with a logger, and a service that keeps what it accepts.
class AnalyticsApp : public TestApplication {
public:
    using Schema = Tamrin::Analytics::Schema;

    explicit AnalyticsApp(TestOptions options = {}) : TestApplication(options)
    {
        Settings.Overlay(R"({"analyticsUrl": "https://analytics.test/v1/event"})");
        // `Status` is read anew for each request, so a test can change it between two. With 500,
        // the request is answered but not kept here; `Web.Requests` still records it.
        Web.Answer = [this](const Platform::WebRequest& request) {
            if (Status == 200)
                Accepted.push_back(request);
            return Platform::WebResponse{.StatusCode = Status};
        };
    }

    void Start() { Logger = Tamrin::Analytics::EventLoggerBuilder::Build("key", true, "user").get(); }

    // `Logger` points at the previous run's logger until `Start` replaces it. `Accepted` and
    // `Status` carry over, so arrivals add up across runs.
    void Restart(Exit exit = Exit::Orderly)
    {
        Relaunch(exit);
        Start();
    }

    void SetOnline(bool online)
    {
        using enum Platform::NetworkReachability;
        Device.Network = online ? ViaLocalAreaNetwork : NotReachable;
    }

    static Platform::Path BatchPath(std::uint64_t index, Schema schema = Tamrin::Analytics::CurrentSchema)
    {
        return Tamrin::Analytics::Helpers::FileHelper::GetBinaryFilePath(index, schema);
    }

    // This read passes through `Files`: an armed fault can strike it, and it uses up one step of a
    // `FailAt` countdown.
    Tamrin::Analytics::Data::BatchT Stored(std::uint64_t index) { return UnpackBatch(Files.Read(BatchPath(index))); }

    /// The names of the custom events that have arrived, as often as each did.
    std::vector<std::string> ArrivedEvents() const
    {
        std::vector<std::string> names;
        for (const auto& request : Accepted) {
            const auto batch = UnpackBatch(request.Body);
            for (const auto& event : batch.CustomEvents)
                names.push_back(*event->Name.Text());
        }
        return names;
    }

    Tamrin::Analytics::IEventLogger* Logger = nullptr;
    int Status = 200;
    std::vector<Platform::WebRequest> Accepted;
};

} // namespace Testing
