#pragma once
// The game's one number formatter: the short money form and the weight form.
#include <string>

#include "platform/Component.h"

class NumberConverter : public platform::Component {
public:
#define CLASS_FIELDS_LIST "simulation/NumberConverterFields.inc"
#include "platform/ClassFields.inc"

    static NumberConverter* Instance() { return instance; }
    void Awake() override { CreateInstance(); }
    // Registers this formatter unless one is registered already.
    void CreateInstance();

    // The short money form, for texts made before the formatter is registered (scene data).
    static std::string ShortMoney(float value);

    std::string GetNumberIntoString(float valueToConvert, bool weightConvert, bool doubleValue);
    std::string GetNumberIntoStringDouble(double valueToConvert, bool weightConvert, bool doubleValue);
};
