// Pelumar: the start window, then one modal board window per game, until the
// start window is closed. A saved game named on the command line opens the
// analysis window on it too; one that cannot be read is told first.
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/application.h"
#include "ui/demarrage.h"
#include "ui/fenetreanalyse.h"
#include "ui/message.h"

#include <QMessageBox>

int main(int argc, char** argv)
{
    if (const auto code = pelumar::optionsSansAffichage(argc, argv))
        return *code;
    pelumar::installerPolicesDeRemplacement();
    pelumar::T_Application application(argc, argv);

    pelumar::TForm2 Form2; // hidden; the same window serves every game
    pelumar::TForm1 Form1(&Form2);
    pelumar::centrerSurEcran(Form1);
    if (const auto chemin = pelumar::fichierEnArgument(argc, argv)) {
        QString erreur;
        if (const auto partie = pelumar::T_FenetreAnalyse::lireFichier(*chemin, erreur)) {
            Form1.show();
            Form1.etudierFichier(*partie, *chemin);
        } else {
            QObject::connect(pelumar::ouvrirMessage(nullptr, erreur), &QMessageBox::finished, &Form1, &QWidget::show);
        }
    } else {
        Form1.show();
    }
    return application.exec();
}
