#pragma once

#include "engine/drawable.h"

#include <string>
#include <string_view>

namespace ruvenhall {

struct Picture;

/// A picture of the atlas, by name, stretched over its box; one with a border is sliced. Unless the scene
/// gives it a size, it has its picture's.
class Sprite : public Drawable {
public:
    /// The side that a partly filled sprite grows from. Radial sweeps clockwise from the top.
    enum class Fill { Left, Right, Bottom, Top, Radial, RadialBack };

    /// The empty name shows nothing; a name that no atlas has is an error.
    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return m_name; }

    void Draw(Canvas& canvas, const Placement& placement) const override;

    /// How much of it shows, from 0 to 1.
    float fillAmount = 1;
    Fill fill = Fill::Left;
    bool additive = false;

protected:
    void Configure(const Settings& settings) override;

private:
    void DrawSliced(Canvas& canvas, const Placement& placement, const Rect& shown) const;
    void DrawRadial(Canvas& canvas, const Placement& placement) const;

    std::string m_name;
    const Picture* m_picture = nullptr;
    bool m_sized = false;
};

/// A sprite that is chosen by its number in a sheet: "icon" unless the scene says otherwise.
class Texture : public Sprite {
public:
    /// 0 shows nothing.
    void SetNumber(int number);
    int Number() const { return m_number; }
    bool HasNumber(int number) const;

protected:
    void Configure(const Settings& settings) override;

private:
    std::string NameOf(int number) const;

    std::string m_sheet = "icon";
    int m_number = 0;
};

/// A sprite with a collider that looks pressed under the finger, and dimmed while the collider is disabled.
class Button : public Sprite {
protected:
    void Configure(const Settings& settings) override;
};

} // namespace ruvenhall
