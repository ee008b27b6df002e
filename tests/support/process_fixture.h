#pragma once

#include "support/fake_text_engine.h"
#include "support/virtual_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hovrel::testing {

// Base of tests that use process-wide services: a fresh virtual loop, the
// services back in their initial state, the fake text engine, and the debug
// output captured.
class ProcessTest : public ::testing::Test {
protected:
    ProcessTest();
    ~ProcessTest() override;

    rt::testing::VirtualLoop& loop() { return _loop.loop(); }
    void advance(std::int64_t ms) { _loop.loop().advance(ms); }
    // Lines written to the debug output since the test began.
    const std::vector<std::string>& debugLines() const { return _debugLines; }
    // How many debug lines contain `part`.
    std::size_t countDebugLines(const std::string& part) const;

private:
    rt::testing::ScopedVirtualLoop _loop;
    rt::testing::ScopedFakeTextEngine _textEngine;
    std::vector<std::string> _debugLines;
};

}  // namespace hovrel::testing
