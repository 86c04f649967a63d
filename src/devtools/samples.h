#pragma once

#include "engine/component.h"
#include "foundation/enum_names.h"

#include <any>
#include <functional>
#include <map>
#include <string>

// Starting points and small trials for developers. The game uses none of them.

namespace ruvenhall {

class Label;

/// The two labels of a sign-in button.
class GamesServiceBtn : public Component {
public:
    Handle<Label> Login_Label;
    Handle<Label> User_Label;
};

/// Marks a setting that an editor should show but not change.
struct ShowOnlyAttribute {};

/// The place for a phone's own share sheet.
class GeneralSharingiOSBridge {};

class StageBase : public Component {
protected:
    void OnStart() override {}
};

class StageObject : public StageBase {};

/// Fills the text list "Chat Area" with fifty lines in two colours.
class TextInputTest : public Component {
private:
    void OnStart() override;
};

/// A state machine that picks its methods by name: in the state Walk, "Enter" is the method "Walk_Enter".
class ExampleClass {
public:
    ExampleClass() = default;
    /// The declared methods are bound to one object.
    ExampleClass(const ExampleClass&) = delete;

    /// Writes `somethingToLog` to the console.
    void Log() const;
    /// Writes the seconds since the engine started.
    static void LogCurrentTime();

    /// The name of the current state.
    const std::string& currentState() const { return _currentState; }
    template <class Enum>
    void SetCurrentState(Enum state) {
        _currentState = NameOf(state);
    }

    /// The method declared for the current state and `methodRoot`, or else `Default`. `T` is the
    /// `std::function` that it was declared as; any other throws `std::bad_any_cast`.
    template <class T>
    T ConfigureDelegate(const std::string& methodRoot, T Default) const {
        const auto found = m_methods.find(_currentState + '_' + methodRoot);
        return found == m_methods.end() ? Default : std::any_cast<T>(found->second);
    }

    std::string somethingToLog;
    std::function<void()> someAction = LogCurrentTime;

protected:
    /// Enters a method, public or not, in the table that `ConfigureDelegate` searches.
    template <class Self, class Result, class... Arguments>
    void Declare(const std::string& name, Result (Self::*method)(Arguments...)) {
        m_methods[name] =
            std::function<Result(Arguments...)>(std::bind_front(method, static_cast<Self*>(this)));
    }

private:
    std::string _currentState;
    std::map<std::string, std::any> m_methods;
};

} // namespace ruvenhall
