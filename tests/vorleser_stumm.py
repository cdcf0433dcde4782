"""A speech server for Orca that discards the sound: the suite reads what Orca says from its debug
file, and a machine without a sound device must not hang a speech server. Orca finds this module
in its preferences folder (speechServerFactory "vorleser_stumm")."""

from orca import debug, speechserver


class SpeechServer(speechserver.SpeechServer):
    _einer = None

    @staticmethod
    def getFactoryName():
        return "stumm"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._einer is None:
            SpeechServer._einer = SpeechServer()
        return SpeechServer._einer

    @staticmethod
    def shutdownActiveServers():
        SpeechServer._einer = None

    def getInfo(self):
        return ["stumm", "stumm"]

    def getVoiceFamilies(self):
        return []

    def sayAll(self, utteranceIterator, progressCallback):
        # Orca logs only what it hands to a server sentence by sentence; say-all's parts are logged
        # here as it logs them when it has no server. All is said at once: the reading position
        # moves once, to the end, as after a say-all that ran to its end.
        zuletzt = None
        for context, acss in utteranceIterator:
            debug.println(debug.LEVEL_INFO, "SPEECH OUTPUT: '" + context.utterance + "'", True)
            zuletzt = context
        if zuletzt:
            zuletzt.currentOffset = zuletzt.endOffset
            progressCallback(zuletzt.copy(), speechserver.SayAllContext.COMPLETED)
        debug.println(debug.LEVEL_INFO, "VORLESER: say-all zu Ende", True)
