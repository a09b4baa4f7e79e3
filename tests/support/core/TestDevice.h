/*
 * Plays the device and the monitoring service for a test. The device answers from public fields
 * and notes what it is asked to do, while the monitoring keeps the texts it receives for the test
 * to read back.
 */
#pragma once

#include "platform/core/Device.h"
#include "platform/core/Monitoring.h"

#include <mutex>
#include <vector>

namespace Testing {

// Each call reads its field anew, so a test can change the device while the application runs.
// Unlike `TestMonitoring`, it has no lock: with real pool threads, change a field only while no
// other thread reads it.
struct TestDevice final : Platform::IDevice {
    std::string PlatformName() const override { return "Linux"; }
    std::string OperatingSystem() const override { return "Test OS 1"; }
    std::string Model() const override { return ModelName; }
    int MemoryMegabytes() const override { return Memory; }
    std::string UniqueIdentifier() override { return Identifier; }
    Platform::NetworkReachability Reachability() const override { return Network; }
    std::string LocaleCode() const override { return Locale; }
    Platform::Insets ScreenInsets() const override { return Insets; }
    void OpenUrl(const std::string& url) override { OpenedUrls.push_back(url); }
    void GoToHomeScreen() override { ++HomeScreenCount; }

    std::string ModelName = "Test Model";
    int Memory = 4096;
    std::string Identifier = "0123456789abcdef0123456789abcdef";
    Platform::NetworkReachability Network = Platform::NetworkReachability::ViaLocalAreaNetwork;
    std::string Locale = "en";
    Platform::Insets Insets;
    std::vector<std::string> OpenedUrls;
    int HomeScreenCount = 0;
};

/// Remembers the warnings, errors and breadcrumbs that it is told.
class TestMonitoring final : public Platform::QuietMonitoring {
public:
    std::string DeviceId() const override { return "test-monitoring-id"; }

    // The severity is dropped, so `Messages` does not tell a warning from an error.
    void LogMessage(std::string_view message, Platform::MonitoringSeverity) override
    {
        const std::scoped_lock lock(mutex_);
        messages_.emplace_back(message);
    }

    void LogBreadcrumb(std::string_view message) override
    {
        const std::scoped_lock lock(mutex_);
        breadcrumbs_.emplace_back(message);
    }

    // Gives a copy made under the lock, which stays as it is while more messages arrive.
    std::vector<std::string> Messages() const
    {
        const std::scoped_lock lock(mutex_);
        return messages_;
    }

    std::vector<std::string> Breadcrumbs() const
    {
        const std::scoped_lock lock(mutex_);
        return breadcrumbs_;
    }

private:
    mutable std::mutex mutex_;
    // Nothing clears these lists. In a `TestApplication` they go on growing across relaunches.
    std::vector<std::string> messages_;
    std::vector<std::string> breadcrumbs_;
};

} // namespace Testing
