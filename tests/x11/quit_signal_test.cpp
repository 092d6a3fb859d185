// SIGINT, SIGTERM, SIGHUP and SIGQUIT reach the event loop as a quit,
// without SDL.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "platform/x11/linux_host.h"
#include "x11/poll_count.h"
#include "x11/x_session.h"

namespace quillor::testing {
namespace {

using platform::InputEvent;

TEST(QuitSignal, EachSignalBecomesOneQuit) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    // A host of its own each: the third signal to one program ends it.
    platform::LinuxHost host(kNoDisplay);
    InputEvent event;
    EXPECT_FALSE(host.PollInput(event));
    std::raise(sig);
    platform::Millis start = host.Now();
    host.WaitForInput(start + 10000);  // returns on the signal
    EXPECT_LT(host.Now() - start, 5000);
    ASSERT_TRUE(host.PollInput(event));
    EXPECT_EQ(event.kind, InputEvent::Kind::kQuit);
    EXPECT_FALSE(host.PollInput(event));
  }
}

// A signal taken by another thread of the program still ends a long
// sleep of the event loop's.
TEST(QuitSignal, ASignalOnAnotherThreadEndsALongWait) {
  platform::LinuxHost host(kNoDisplay);
  std::thread other([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::raise(SIGTERM);  // handled on this thread
  });
  const platform::Millis start = host.Now();
  host.WaitForInput(start + 20000);
  other.join();
  EXPECT_LT(host.Now() - start, 10000);
  InputEvent event;
  ASSERT_TRUE(host.PollInput(event));
  EXPECT_EQ(event.kind, InputEvent::Kind::kQuit);
}

// A byte in the signal pipe whose request is gone (taken already, or
// written by a handler on another thread after the flag was taken) must
// not wake every poll of the waits that follow until their deadline.
TEST(QuitSignal, AWaitAfterATakenRequestSleepsToItsDeadline) {
  struct Case {
    const char* name;
    int signal;        // raised and taken first; 0: none
    int stray_bytes;   // then written into the pipe
  };
  const Case cases[] = {
      {"a stray byte", 0, 1},
      {"a signal taken, then its late byte", SIGTERM, 1},
      {"a signal taken", SIGTERM, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::LinuxHost host(kNoDisplay);
    InputEvent event;
    if (c.signal != 0) {
      std::raise(c.signal);
      ASSERT_TRUE(host.PollInput(event));
      ASSERT_EQ(event.kind, InputEvent::Kind::kQuit);
    }
    // A second writer on the same pipe, through its read end's name.
    const std::string pipe_name = "/proc/self/fd/" + std::to_string(platform::x11::QuitSignals::wake_fd());
    const int writer = open(pipe_name.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    for (int i = 0; i < c.stray_bytes; ++i) ASSERT_EQ(write(writer, "x", 1), 1);
    close(writer);
    const platform::Millis deadline = host.Now() + 300;
    PollCount polls;
    host.WaitForInput(deadline);
    EXPECT_GE(host.Now(), deadline);
    // One poll, and another if it woke a little early (and at least one:
    // the count sees the wait's polls).
    EXPECT_GE(polls.calls(), 1);
    EXPECT_LE(polls.calls(), 3);
    EXPECT_FALSE(host.PollInput(event));
  }
}

TEST(QuitSignal, TheHandlersAreOursOnlyWhileAHostLives) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    struct sigaction before {};
    sigaction(sig, nullptr, &before);
    {
      platform::LinuxHost host(kNoDisplay);
      struct sigaction during {};
      sigaction(sig, nullptr, &during);
      EXPECT_NE(during.sa_handler, before.sa_handler) << sig;
    }
    struct sigaction after {};
    sigaction(sig, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler) << sig;
  }
}

}  // namespace
}  // namespace quillor::testing
