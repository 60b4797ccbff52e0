// What the window tests share: a display that records the messages and
// calls a hook between seeds, a generator that always draws 0, and a press.
#pragma once

#include "computer/hasard.h"
#include "rules/affichage.h"
#include "ui/Unit2.h"

#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace pelumar::test {

// No box and no pause: messages are recorded; boards are published as the
// window's own display does. `entreSemis` runs at every pump, with its count.
class AffichageTest : public T_Affichage {
public:
    std::vector<std::string> messages;
    int pauses = 0;
    int pompes = 0;
    std::function<void(int)> entreSemis;

    void message(std::string_view texte) override { messages.emplace_back(texte); }
    void pause(int ms) override
    {
        QCOMPARE(ms, 200);
        ++pauses;
    }
    void repeindre() override {}
    void pomper() override
    {
        ++pompes;
        if (entreSemis)
            entreSemis(pompes);
    }
};

// Always the first entry: the computer plays the first hole of its best list.
class HasardZero : public T_Hasard {
public:
    int32_t tirer(int32_t) override { return 0; }
};

inline void appuyer(TForm2& fenetre, int x, int y, Qt::MouseButton bouton = Qt::LeftButton)
{
    QTest::mousePress(fenetre.PaintBox1, bouton, {}, QPoint(x, y));
}

} // namespace pelumar::test

// Lets QCOMPARE print the texts it compares.
namespace QTest {
template <>
inline char* toString(const std::string& texte)
{
    return qstrdup(texte.c_str());
}
} // namespace QTest
