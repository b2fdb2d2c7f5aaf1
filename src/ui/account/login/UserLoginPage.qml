import QtQuick
import Kivos

UserLoginScreen {
    form: layout
    forgottenPasswordButton: forgotten
    passwordIncorrectError: layout.passwordIncorrectError

    LoginFormLayout {
        id: layout

        wash: Theme.sky
        icon: "user"
        title: "Welcome back"
        subtitle: "Your Kivo and your closet are just as you left them."
        nextText: "Sign in"

        TextButton {
            id: forgotten

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Forgot your password?"
        }
    }
}
