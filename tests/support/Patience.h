#pragma once
// How long a test waits for what it expects before giving up. CI runs on a busy two-core machine where a
// timer, a window or another program can be held up for many seconds: these bounds only end a test that
// would otherwise hang, and a test that passes never waits them out.

// For this test program's own event loop: a timer firing, a window shown, a window deleted.
constexpr int EventBound = 60000;
// For another process: a program or an X server starting, showing a window or ending, a tool's answer.
constexpr int ProcessBound = 120000;
