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
        subtitle: "Sign in to find your Kivo and your closet just as you left them."
        nextText: "Sign in"

        TextButton {
            id: forgotten

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Forgot your password?"
        }
    }
}
