#pragma once

namespace vs::test {

// Counts the calls of the global operator new (and new[]) made while it lives, in this test
// program only, which replaces the operators with counting ones over malloc.
class NewCount {
public:
    NewCount();
    ~NewCount();
    NewCount(const NewCount&) = delete;
    NewCount& operator=(const NewCount&) = delete;

    long news() const;

private:
    long m_start;
};

}  // namespace vs::test
