#pragma once

#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/recording_feedback.h"
#include "support/test_window.h"

#include <QSize>

#include <memory>

// What a test of pages against the devserver needs: the devserver fixture, the demo user signed
// in, a shown window with a page stack, and what the pages tell the user recorded. Call its three
// steps from the test's slots of the same names; pages pushed onto window().stack close with the
// window in cleanup(), before the requests they left are ended.
class WindowFixture {
public:
    explicit WindowFixture(QSize windowSize = QSize(1200, 800), QStringList serverArguments = {})
        : windowSize_(windowSize), devServer_(std::move(serverArguments)) {}

    [[nodiscard]] bool initTestCase() { return devServer_.initTestCase(); }

    void init(const QString &mobile = DemoPeople::linMobile) {
        devServer_.init();
        if (!mobile.isEmpty()) {
            devServer_.signIn(mobile);
        }
        window_ = std::make_unique<TestWindow>(windowSize_);
        feedback_ = std::make_unique<RecordingFeedback>();
    }

    [[nodiscard]] bool cleanup() {
        window_.reset();
        feedback_.reset();
        return devServer_.cleanup();
    }

    DevServerFixture &devServer() { return devServer_; }
    DevServerProcess &server() { return devServer_.server(); }
    TestWindow &window() { return *window_; }
    RecordingFeedback &feedback() { return *feedback_; }

private:
    QSize windowSize_;
    DevServerFixture devServer_;
    std::unique_ptr<TestWindow> window_;
    std::unique_ptr<RecordingFeedback> feedback_;
};
