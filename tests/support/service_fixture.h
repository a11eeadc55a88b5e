#pragma once

#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"

#include <memory>

// What a test of services and view models against the devserver needs: the devserver fixture and what
// the models tell the user, recorded afresh for every test. Call its three steps from the test's slots
// of the same names.
class ServiceFixture {
public:
    [[nodiscard]] bool initTestCase() { return devServer_.initTestCase(); }
    void init() {
        devServer_.init();
        feedback_ = std::make_unique<RecordingFeedback>();
    }
    [[nodiscard]] bool cleanup() {
        feedback_.reset();
        return devServer_.cleanup();
    }

    DevServerFixture &devServer() { return devServer_; }
    DevServerProcess &server() { return devServer_.server(); }
    QStringList &shown() { return feedback_->shown; }

private:
    DevServerFixture devServer_;
    std::unique_ptr<RecordingFeedback> feedback_;
};
