// Sets an environment variable for the length of a scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : name(name) {
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) before = old;
        setenv(name, value.c_str(), 1);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // A bare pointer: the string passed in must outlive this object, whose destructor reads it.
    const char* name;
    // Empty when the variable was not set, which the destructor restores by unsetting it.
    std::optional<std::string> before;
};
