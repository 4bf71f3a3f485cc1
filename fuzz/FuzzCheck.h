// What a fuzz target states about its input: a broken statement stops the run with a line saying
// which, so libFuzzer keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(statement)                                                            \
    do {                                                                                 \
        if (!(statement)) {                                                              \
            std::fprintf(stderr, "%s:%d: not so: %s\n", __FILE__, __LINE__, #statement); \
            std::abort();                                                                \
        }                                                                                \
    } while (false)
