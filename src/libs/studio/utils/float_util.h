#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace brim::libs {

// Arithmetic that rounds operands and result to five decimals, midpoints to even, so that tiny errors do not pile up.
namespace FloatUtil {

inline constexpr float SafeFloatMultiplier = 100;
inline constexpr int FloatingPointRoundingDigits = 5;

inline float GetSafeFloat(float value) {
    const double scale = std::pow(10.0, FloatingPointRoundingDigits);
    return static_cast<float>(std::nearbyint(value * scale) / scale);
}

inline float SafeFloatAddition(float a, float b) {
    return GetSafeFloat(GetSafeFloat(a) + GetSafeFloat(b));
}

inline float SafeFloatSubtraction(float a, float b) {
    return GetSafeFloat(GetSafeFloat(a) - GetSafeFloat(b));
}

inline float SafeFloatMultiplication(float a, float b) {
    return GetSafeFloat(GetSafeFloat(a) * GetSafeFloat(b));
}

inline float SafeFloatDivision(float a, float b) {
    return GetSafeFloat(GetSafeFloat(a) / GetSafeFloat(b));
}

inline bool IsInifintyOrNaN(float value) {
    return !std::isfinite(value);
}

}  // namespace FloatUtil

// A node of an arithmetic expression.
class IValue {
public:
    virtual ~IValue() = default;
    virtual float Value() const = 0;
    virtual std::string ToString() const = 0;
};

// The first operand, divided by each of the others in turn.
class OperationDivision : public IValue {
public:
    explicit OperationDivision(std::vector<std::shared_ptr<IValue>> values) : m_Values(std::move(values)) {}

    float Value() const override {
        float value = m_Values.at(0)->Value();
        for (std::size_t i = 1; i < m_Values.size(); ++i) {
            value = FloatUtil::SafeFloatDivision(value, m_Values[i]->Value());
        }
        return value;
    }

    std::string ToString() const override {
        std::string text = "( ";
        for (std::size_t i = 0; i < m_Values.size(); ++i) {
            text += (i == 0 ? "" : " / ") + m_Values[i]->ToString();
        }
        return text + " )";
    }

private:
    std::vector<std::shared_ptr<IValue>> m_Values;
};

}  // namespace brim::libs
